#pragma once

#include "core/foundation/color.h"
#include "core/foundation/rect.h"
#include "framework/media/pixelblending.h"
#include "framework/object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core::Texture {

class LevelTable;

/// One colour channel, or with `|` several.
enum class Channel : uint8_t { Red = 1, Green = 2, Blue = 4, Alpha = 8, All = 15 };

constexpr Channel operator|(Channel left, Channel right)
{
    return static_cast<Channel>(static_cast<uint8_t>(left) | static_cast<uint8_t>(right));
}

/// Something for each channel that is to be changed.
template <class T>
struct PerChannel {
    const T* red = nullptr;
    const T* green = nullptr;
    const T* blue = nullptr;
    const T* alpha = nullptr;
};

/// Turns a channel's value into value × multiplier + offset.
struct ChannelTransform {
    float multiplier = 1;
    int16_t offset = 0;
};

struct ColorTransformation {
    ChannelTransform red{};
    ChannelTransform green{};
    ChannelTransform blue{};
    ChannelTransform alpha{};
};

/// Edits the pixels of textures in memory. An area is clipped to its texture and is all of it when left out;
/// an operation on a missing texture does nothing.
class TextureManager {
public:
    using Handle = std::shared_ptr<TTexture>;
    using Area = std::optional<TRect>;
    /// What each value of a channel contributes to the packed pixel.
    using ChannelMap = std::array<uint32_t, 256>;

    /// A halo of one colour around the source's opaque pixels, in a new texture that is wider by
    /// `radius` × `quality` on every side. A spread above 1 (up to 10) hardens it, one below 1 makes it
    /// fainter.
    static Handle MakeGlow(const Handle& source, const Area& area, uint8_t radius, const TColor& color,
                           float spread, uint8_t quality);

    /// Source and destination may be the same texture.
    static void CopyChannel(const Handle& source, const Handle& destination, Channel from, Channel to,
                            const Area& area = {}, TPoint at = {});
    /// A box blur. What lies outside the area counts as 0, so the edges fade.
    static void Blur(const Handle& texture, uint8_t radius, const Area& area, uint8_t passes,
                     Channel channels);
    static void ApplyChannelTables(const Handle& texture, const Area& area,
                                   const PerChannel<LevelTable>& tables);
    /// Makes each pixel the sum of what its channels map to; a channel without a map stands for itself.
    static void ApplyChannelMaps(const Handle& texture, const Area& area, const PerChannel<ChannelMap>& maps);

    /// The matrix has a row for each of red, green, blue and alpha: the weights of those four, and an offset.
    static void ColorMatrix(const Handle& texture, const std::array<float, 20>& matrix,
                            const Area& area = {});
    static void ColorTransform(const Handle& texture, const ColorTransformation& transformation,
                               const Area& area = {});
    /// The rectangle around the pixels that equal `color` in the bits of `mask` or, without `find`, around
    /// those that do not. Nothing when there are none.
    static Area GetColorBounds(const Handle& texture, uint32_t mask, uint32_t color, bool find);
    /// Lays the source over the destination, which may be the same texture. Without `perPixel` it is copied.
    static void Blend(const Handle& source, const Handle& destination, const Area& area, TPoint at,
                      bool perPixel, PixelBlend mode);

    /// 0 unless `channel` is a single one.
    static uint8_t GetChannel(TColor32 pixel, Channel channel);
};

} // namespace ZKT::Core::Texture
