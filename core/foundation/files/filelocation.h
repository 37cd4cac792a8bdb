#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace TF50 {

/// A stretch of a pack file.
struct TPackSlice {
    std::filesystem::path pack;
    size_t offset = 0;
    size_t size = 0;
};

/// The content of a "buffer:" file, shared with the handles that have it open.
using TMemoryBuffer = std::shared_ptr<std::vector<uint8_t>>;

/// Where the bytes of a file are: in a file of their own, a pack, a buffer, or the program's own data.
using TFileLocation =
    std::variant<std::filesystem::path, TPackSlice, TMemoryBuffer, std::span<const uint8_t>>;

} // namespace TF50
