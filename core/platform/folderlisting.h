#pragma once

#include <string>
#include <vector>

namespace TF50 {

/// A regular file or a folder inside a folder on the disk.
struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

/// The regular files and folders directly inside a folder, with links followed to what they name, in the
/// order of the disk. A folder that cannot be read holds none.
std::vector<FolderEntry> ListFolder(const std::string& folder);

} // namespace TF50
