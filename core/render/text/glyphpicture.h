#pragma once

#include "core/foundation/color.h"
#include "core/render/text/textflags.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace TF50 {

/// How an outline is laid on the sampling grid.
struct GlyphTransform {
    static constexpr std::size_t kStrokeCount = 2;

    /// Quarter pixels per font unit.
    float horizontalScale = 1.0f;
    float verticalScale = 1.0f;
    /// How far, in pixels, each stroke reaches beyond the outline; the second paints over the first.
    /// A width of 0 ends the list.
    std::array<float, kStrokeCount> strokeWidths{};
    bool oblique = false;
    TextRotation rotation;

    bool operator==(const GlyphTransform&) const = default;
};

/// The parts of a glyph that are coloured separately, in the order in which they are painted.
enum class GlyphLayer : std::uint8_t { FirstStroke, SecondStroke, Decoration, Body };
inline constexpr std::size_t kGlyphLayerCount = 4;

/// Palette indices count down from here for the strokes, and up from 1 for an outline's own fills.
inline constexpr int kFirstStrokeIndex = 255;

constexpr GlyphLayer LayerOfPaletteIndex(int index)
{
    switch (index) {
    case kFirstStrokeIndex:
        return GlyphLayer::FirstStroke;
    case kFirstStrokeIndex - 1:
        return GlyphLayer::SecondStroke;
    case 1:
        return GlyphLayer::Body;
    default:
        return GlyphLayer::Decoration;
    }
}

/// For each layer, the colour that an outline gives it in place of the text's, if any.
using OwnColors = std::array<std::optional<TColor32>, kGlyphLayerCount>;

/// A pixel is sampled four times across and four times down.
inline constexpr int kFullCoverage = 16;
/// Where two contours touch, both count the samples on their common edge, so a pixel may be counted more
/// than full. All such counts are drawn alike, and stored as this one.
inline constexpr int kOverCoverage = kFullCoverage + 1;

/// Neighbouring pixels of a row that one layer covers equally, counted from the pen's pixel.
struct GlyphRun {
    std::int16_t left;
    std::int16_t right; ///< Exclusive.
    std::int16_t y;
    std::uint8_t coverage; ///< From 1 to `kOverCoverage`.
    GlyphLayer layer;
};

/// An anti-aliased glyph that is still to be coloured.
struct GlyphPicture {
    std::vector<GlyphRun> runs;
    OwnColors ownColors;
};

} // namespace TF50
