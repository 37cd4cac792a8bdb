#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace TF50 {

/// The path below `root`, spelled as on the disk as far as it exists there in any case.
std::filesystem::path MatchCaseOnDisk(const std::filesystem::path& root, std::string_view relativePath);

/// A file somewhere below a real folder.
struct TDiskFile {
    std::string relativePath; ///< From the folder, with '/' between the folders on the way.
    std::string path; ///< The real path, which a `std::filesystem::path` would take apart as it is made.
};

/// The files directly inside a real folder, sorted. A missing folder has none.
std::vector<std::filesystem::path> ListDiskFiles(const std::filesystem::path& folder);
/// The files at any depth below a real folder, sorted by their relative paths. A missing folder has none.
std::vector<TDiskFile> ListDiskTree(const std::filesystem::path& folder);

} // namespace TF50
