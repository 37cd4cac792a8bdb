#pragma once

#include <cstdint>
#include <span>

namespace TF50 {

/// The byte code of an outline, which stays in the keeping of its font.
struct GlyphOutline {
    /// Starts with the first command and may run on past the last.
    std::span<const std::uint8_t> bytes;
    /// Unlike an address, an id is never given to another outline, so pictures can be cached under it.
    std::uint64_t id = 0;

    /// An outline with an id of its own.
    static GlyphOutline Over(std::span<const std::uint8_t> bytes)
    {
        static std::uint64_t lastId = 0;
        return {bytes, ++lastId};
    }
};

} // namespace TF50
