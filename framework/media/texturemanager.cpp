#include "framework/media/texturemanager.h"

#include "core/render/textures/texturelock.h"
#include "framework/media/leveltable.h"

#include <algorithm>
#include <vector>

namespace ZKT::Core::Texture {
namespace {

constexpr Channel kChannels[] = {Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};
constexpr float kMaxSpread = 10;

/// Where a single channel lies in a packed pixel.
std::optional<int> ShiftOf(Channel channel)
{
    switch (channel) {
    case Channel::Blue:
        return 0;
    case Channel::Green:
        return 8;
    case Channel::Red:
        return 16;
    case Channel::Alpha:
        return 24;
    default:
        return std::nullopt;
    }
}

void SetChannel(TColor32& pixel, Channel channel, uint8_t value)
{
    if (const auto shift = ShiftOf(channel)) {
        pixel.value = (pixel.value & ~(0xFFu << *shift)) | uint32_t{value} << *shift;
    }
}

TRect WholeOf(TTexture& texture)
{
    return {0, 0, texture.GetWidth(), texture.GetHeight()};
}

TRect ClipArea(TTexture& texture, const TextureManager::Area& area)
{
    const TRect clipped = area ? area->Intersect(WholeOf(texture)) : WholeOf(texture);
    return clipped.IsEmpty() ? TRect() : clipped;
}

/// The areas of a copy in its source and in its destination, cut down to what lies in both textures.
std::pair<TRect, TRect> ClipCopyRect(TTexture& source, TTexture& destination,
                                     const TextureManager::Area& area, TPoint at)
{
    const TRect from = ClipArea(source, area);
    const TPoint shift = at - from.TopLeft();
    const TRect to = ClipArea(destination, from.Offset(shift));
    return {to.Unoffset(shift), to};
}

/// Visits the pixels of a clipped area row by row.
template <class Visit>
void ForEachPixel(TTexture& texture, const TRect& area, LockMode mode, Visit visit)
{
    const TTextureLock pixels(texture, mode);
    for (int y = area.top; pixels && y < area.bottom; ++y) {
        std::ranges::for_each(pixels->Row(y).subspan(area.left, area.Width()), std::ref(visit));
    }
}

/// One channel of an area, row by row; empty when the texture cannot be read.
std::vector<uint8_t> ReadPlane(TTexture& texture, const TRect& area, Channel channel)
{
    std::vector<uint8_t> plane;
    ForEachPixel(texture, area, LockMode::ReadOnly,
                 [&](TColor32 pixel) { plane.push_back(TextureManager::GetChannel(pixel, channel)); });
    return plane;
}

void WritePlane(TTexture& texture, const TRect& area, Channel channel, const std::vector<uint8_t>& plane)
{
    if (!plane.empty()) {
        auto value = plane.begin();
        ForEachPixel(texture, area, LockMode::ReadWrite,
                     [&](TColor32& pixel) { SetChannel(pixel, channel, *value++); });
    }
}

/// Blurs each row with a running sum and writes it as a column, so that two calls blur both ways.
std::vector<uint8_t> BlurRowsAndTranspose(const std::vector<uint8_t>& plane, int width, int radius)
{
    const size_t height = plane.size() / width;
    std::vector<uint8_t> blurred(plane.size());
    for (size_t y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? plane[y * width + x] : 0; };
        int sum = 0;
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) {
                blurred[x * height + y] = static_cast<uint8_t>(sum / (2 * radius + 1));
            }
        }
    }
    return blurred;
}

LevelTable SpreadLevels(float spread)
{
    LevelTable levels;
    if (spread > 1) {
        const float hardness = (std::min(spread, kMaxSpread) - 1) / (kMaxSpread - 1);
        levels.SetLevels(0, 0.5f, 255 - Truncate<uint8_t>(hardness * 255), 0, 255);
    } else {
        levels.SetLevels(0, 0.5f, 255, 0, Truncate<uint8_t>(spread * 255));
    }
    return levels;
}

TextureManager::ChannelMap ToChannelMap(const LevelTable* table, Channel channel)
{
    const LevelTable levels = table ? *table : LevelTable();
    TextureManager::ChannelMap map;
    for (size_t value = 0; value < map.size(); ++value) {
        map[value] = uint32_t{levels[static_cast<uint8_t>(value)]} << *ShiftOf(channel);
    }
    return map;
}

} // namespace

TextureManager::Handle TextureManager::MakeGlow(const Handle& source, const Area& area, uint8_t radius,
                                                const TColor& color, float spread, uint8_t quality)
{
    if (!source) {
        return nullptr;
    }
    const TRect shape = area.value_or(WholeOf(*source));
    const int pad = radius * quality;
    Handle glow = TTexture::Create(shape.Width() + 2 * pad, shape.Height() + 2 * pad, true);
    if (!glow) {
        return nullptr;
    }
    const TColor32 unlit(TColor{color.r, color.g, color.b, 0});
    ForEachPixel(*glow, WholeOf(*glow), LockMode::WriteOnly, [unlit](TColor32& pixel) { pixel = unlit; });

    CopyChannel(source, glow, Channel::Alpha, Channel::Alpha, area, {pad, pad});
    Blur(glow, radius, {}, quality, Channel::Alpha);
    const LevelTable levels = SpreadLevels(spread);
    ApplyChannelTables(glow, {}, {.alpha = &levels});
    return glow;
}

void TextureManager::CopyChannel(const Handle& source, const Handle& destination, Channel from, Channel to,
                                 const Area& area, TPoint at)
{
    if (!source || !destination) {
        return;
    }
    const auto [sourceArea, destinationArea] = ClipCopyRect(*source, *destination, area, at);
    WritePlane(*destination, destinationArea, to, ReadPlane(*source, sourceArea, from));
}

void TextureManager::Blur(const Handle& texture, uint8_t radius, const Area& area, uint8_t passes,
                          Channel channels)
{
    const TRect clipped = texture ? ClipArea(*texture, area) : TRect();
    for (const Channel channel : kChannels) {
        if (clipped.IsEmpty() || (channels | channel) != channels) {
            continue;
        }
        std::vector<uint8_t> plane = ReadPlane(*texture, clipped, channel);
        for (int pass = 0; pass < passes; ++pass) {
            plane = BlurRowsAndTranspose(plane, clipped.Width(), radius);
            plane = BlurRowsAndTranspose(plane, clipped.Height(), radius);
        }
        WritePlane(*texture, clipped, channel, plane);
    }
}

void TextureManager::ApplyChannelTables(const Handle& texture, const Area& area,
                                        const PerChannel<LevelTable>& tables)
{
    const ChannelMap red = ToChannelMap(tables.red, Channel::Red);
    const ChannelMap green = ToChannelMap(tables.green, Channel::Green);
    const ChannelMap blue = ToChannelMap(tables.blue, Channel::Blue);
    const ChannelMap alpha = ToChannelMap(tables.alpha, Channel::Alpha);
    ApplyChannelMaps(texture, area, {&red, &green, &blue, &alpha});
}

void TextureManager::ApplyChannelMaps(const Handle& texture, const Area& area,
                                      const PerChannel<ChannelMap>& maps)
{
    if (!texture) {
        return;
    }
    ForEachPixel(*texture, ClipArea(*texture, area), LockMode::ReadWrite, [&maps](TColor32& pixel) {
        const auto term = [pixel](const ChannelMap* map, Channel channel) {
            const uint8_t value = GetChannel(pixel, channel);
            return map ? (*map)[value] : uint32_t{value} << *ShiftOf(channel);
        };
        pixel.value = term(maps.red, Channel::Red) + term(maps.green, Channel::Green) +
                      term(maps.blue, Channel::Blue) + term(maps.alpha, Channel::Alpha);
    });
}

void TextureManager::ColorMatrix(const Handle& texture, const std::array<float, 20>& matrix, const Area& area)
{
    if (!texture) {
        return;
    }
    ForEachPixel(*texture, ClipArea(*texture, area), LockMode::ReadWrite, [&matrix](TColor32& pixel) {
        const TColor32 before = pixel;
        const auto* entry = matrix.begin();
        for (const Channel output : kChannels) {
            float sum = 0;
            for (const Channel input : kChannels) {
                sum += static_cast<float>(GetChannel(before, input)) * *entry++;
            }
            SetChannel(pixel, output, Truncate<uint8_t>(sum + *entry++));
        }
    });
}

void TextureManager::ColorTransform(const Handle& texture, const ColorTransformation& transformation,
                                    const Area& area)
{
    const auto toTable = [](const ChannelTransform& transform) {
        std::array<int, 256> levels;
        for (size_t value = 0; value < levels.size(); ++value) {
            levels[value] =
                Truncate<uint8_t>(static_cast<float>(value) * transform.multiplier + transform.offset);
        }
        return LevelTable(levels);
    };
    const LevelTable red = toTable(transformation.red);
    const LevelTable green = toTable(transformation.green);
    const LevelTable blue = toTable(transformation.blue);
    const LevelTable alpha = toTable(transformation.alpha);
    ApplyChannelTables(texture, area, {&red, &green, &blue, &alpha});
}

TextureManager::Area TextureManager::GetColorBounds(const Handle& texture, uint32_t mask, uint32_t color,
                                                    bool find)
{
    if (!texture) {
        return std::nullopt;
    }
    Area bounds;
    const TTextureLock pixels(*texture, LockMode::ReadOnly);
    for (int y = 0; pixels && y < pixels->height; ++y) {
        for (int x = 0; x < pixels->width; ++x) {
            if (((pixels->At(x, y).value & mask) == (color & mask)) == find) {
                const TRect pixel = TRect::FromSize({x, y}, 1, 1);
                bounds = bounds ? bounds->Union(pixel) : pixel;
            }
        }
    }
    return bounds;
}

void TextureManager::Blend(const Handle& source, const Handle& destination, const Area& area, TPoint at,
                           bool perPixel, PixelBlend mode)
{
    if (!source || !destination) {
        return;
    }
    if (!perPixel) {
        source->CopyTo(at.x, at.y, area, destination);
        return;
    }
    const auto [from, to] = ClipCopyRect(*source, *destination, area, at);
    std::vector<TColor32> overlay;
    ForEachPixel(*source, from, LockMode::ReadOnly, [&overlay](TColor32 pixel) { overlay.push_back(pixel); });
    if (!overlay.empty()) {
        auto over = overlay.begin();
        ForEachPixel(*destination, to, LockMode::ReadWrite,
                     [&](TColor32& pixel) { pixel = BlendPixel(*over++, pixel, mode); });
    }
}

uint8_t TextureManager::GetChannel(TColor32 pixel, Channel channel)
{
    const auto shift = ShiftOf(channel);
    return shift ? static_cast<uint8_t>(pixel.value >> *shift) : 0;
}

} // namespace ZKT::Core::Texture
