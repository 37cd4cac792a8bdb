#pragma once

#include <string>

namespace TF50 {
class TContainerFile;
}

namespace TF50::Test {

/// The bytes of a ".p3d" file that holds the meshes, models and animations of a loaded container.
std::string MakeP3d(TContainerFile& container);

} // namespace TF50::Test
