#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace TF50 {

/// One file of a ".cvp" pack. The offset counts from the start of the pack.
struct TPackEntry {
    std::string path;
    size_t offset = 0;
    size_t size = 0;
};

/// Reads the directory at the start of a pack: "CVPK", an int32 count, and for each entry a uint8 name
/// length, the name, an int32 offset and an int32 size. Nothing when it is cut short, or when an entry lies
/// outside the pack or has no plain file name.
std::optional<std::vector<TPackEntry>> ReadPackDirectory(std::istream& pack);

} // namespace TF50
