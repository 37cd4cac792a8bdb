#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace TF50 {

/// The path below `root`, spelled as on the disk as far as it exists there in any case.
std::filesystem::path MatchCaseOnDisk(const std::filesystem::path& root, std::string_view relativePath);

/// The files directly inside a real folder, or at any depth, sorted. A missing folder has none.
std::vector<std::filesystem::path> ListDiskFiles(const std::filesystem::path& folder);
std::vector<std::filesystem::path> ListDiskTree(const std::filesystem::path& folder);

} // namespace TF50
