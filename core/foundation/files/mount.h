#pragma once

#include <filesystem>
#include <vector>

namespace TF50 {

/// The real folders behind the virtual ones of filesystem.h. Nothing is found in one that is left empty.
struct TFolders {
    /// Empty for the folder of the executable.
    std::filesystem::path program;
    /// A file in an earlier folder hides one in a later folder. Empty for "assets" in the program folder.
    std::vector<std::filesystem::path> assets;
    std::filesystem::path user;
    std::filesystem::path common;
    std::filesystem::path desktop;
};

/// Replaces whatever was mounted: creates the data folders and builds the file index. The ".cvp" packs of the
/// program folder and the assets folders are mounted in name order, a later one overriding an earlier one.
void MountFolders(TFolders folders);

/// Returns to the state at program start, in which only "::" and memory files answer. Open files stay open.
void UnmountFolders();

/// Builds the index again, for files that have appeared or gone without the engine's doing.
void RefreshFileIndex();

/// What is mounted, with the defaults filled in.
TFolders GetMountedFolders();

} // namespace TF50
