#pragma once

#include "core/foundation/color.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace TF50 {

/// A block of pixels that somebody else owns, rows top-down.
template <typename Pixel>
struct BasicPixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; ///< Pixels from the start of one row to the start of the next.

    std::span<Pixel> Row(int y) const { return {pixels + std::ptrdiff_t{y} * pitch, std::size_t(width)}; }
    Pixel& At(int x, int y) const { return pixels[std::ptrdiff_t{y} * pitch + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    operator BasicPixelView<const Pixel>() const { return {pixels, width, height, pitch}; }
};

using PixelView = BasicPixelView<TColor32>;
using ConstPixelView = BasicPixelView<const TColor32>;

/// A picture in memory: blue, green, red and alpha bytes, rows top-down without padding.
struct Image {
    /// A file's header can claim any size, so nothing larger than this (256 MiB) is ever allocated.
    static constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 8192;

    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<TColor32> pixels;

    /// Whether both sides are positive and the image is not too large.
    static bool IsValidSize(std::int64_t width, std::int64_t height);

    /// A transparent black image; nothing unless the size is valid.
    static std::optional<Image> Create(std::int64_t width, std::int64_t height, bool hasAlpha);

    PixelView View() { return {pixels.data(), width, height, width}; }
    ConstPixelView View() const { return {pixels.data(), width, height, width}; }
};

} // namespace TF50
