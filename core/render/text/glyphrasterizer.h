#pragma once

#include "core/render/text/glyphpicture.h"

#include <span>

namespace TF50 {

/// Where in its pixel the pen stands, in quarters from 0 to 3.
struct GlyphPhase {
    int x = 0;
    int y = 0;

    bool operator==(const GlyphPhase&) const = default;
};

/// How many pixels a glyph may reach from the pen before it is cut off.
inline constexpr int kGlyphReach = 1600;

/// Scan-converts an outline. A damaged one is logged and gives an empty picture.
GlyphPicture RasterizeGlyph(std::span<const std::uint8_t> outline, const GlyphTransform& transform,
                            GlyphPhase phase);

} // namespace TF50
