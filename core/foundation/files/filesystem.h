#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>
#include <span>
#include <vector>

// The engine knows files by virtual names, never by real paths:
//
//   "a/b.png", "assets/a/b.png"   looked up in the index of the assets folders, the data folders and the pack
//                                 files, in that order; written below "user:"
//   "::a"                         the program folder; read-only
//   "user:a", "common:a"          the data folders of this user and of the installation
//   "desktop:a"                   the user's desktop
//   "buffer:a"                    a file in memory, kept until the folders are unmounted
//
// Names ignore case, accept "\" for "/", may end in "?" and options, and cannot leave their folder through
// "..". Everything here may be called from any thread. mount.h says where the folders really are.

namespace TF50 {

bool FileExists(const TString& name);

/// The real path of an existing file. Empty when there is none, as for pack entries and memory files.
TString ResolvePath(const TString& name);

/// The real path that writing to the name would use, with its folders made. Empty when it is not writable.
TString ResolveWritePath(const TString& name);

/// The files directly inside a folder ("" for the top level), each with the folder in front, in name order.
std::vector<TString> ListFiles(const TString& folder);

/// Steps through ListFiles: replaces `name` (empty to start) with the next one; false when none is left.
bool NextFileInFolder(const TString& folder, TString& name);

/// Lets a block of program data open under a plain name that no real file answers, for the rest of the
/// process.
void RegisterMemoryFile(const TString& name, std::span<const uint8_t> data);

} // namespace TF50
