#pragma once

#include "core/model/mesh.h"

#include <string_view>

namespace TF50::Collada {

/// A mesh on its way from a geometry, perhaps through a controller, to a node of a visual scene.
struct TMeshInstance {
    std::shared_ptr<TMesh> mesh;
    /// The symbol that its primitives name, until a node binds that to a material's id.
    std::string_view material;
    /// The root node of the skeleton that moves a skin.
    std::string_view skeletonId;
    std::string_view nodeId;
};

} // namespace TF50::Collada
