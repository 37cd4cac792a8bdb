#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TF50::Test {

/// The bytes of a ".cvp" pack of (name, content) pairs.
std::string MakePack(const std::vector<std::pair<std::string, std::string>>& files);

/// The bytes of the "ZXML" form of a text.
std::string MakeCompressedXml(const std::string& text);

} // namespace TF50::Test
