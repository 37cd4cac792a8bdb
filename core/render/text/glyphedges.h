#pragma once

#include "core/render/text/glyphpicture.h"

#include <optional>
#include <span>
#include <vector>

namespace TF50 {

/// A straight piece of a glyph's border, in quarter pixels from the pen.
struct GlyphEdge {
    float topX;
    float topY;
    float bottomY;
    /// The change of x per unit of y.
    float slope;
    bool runsUp;
    /// The palette index of what the edge bounds.
    std::uint8_t fill;
    /// Higher groups paint over lower ones.
    std::uint8_t group;

    float XAt(float y) const { return topX + slope * (y - topY); }
};

/// An outline and the strokes along it, as they lie on the sampling grid.
struct GlyphEdges {
    /// The first groups are the strokes, which fill wherever they wind. An outline's own groups come after
    /// them and fill even-odd.
    static constexpr std::size_t kStrokeGroups = GlyphTransform::kStrokeCount;
    static constexpr std::size_t kMaxGroups = 8;

    std::vector<GlyphEdge> edges;
    OwnColors ownColors;
};

/// Decodes, flattens, strokes and transforms an outline. Nothing when its byte code is damaged.
std::optional<GlyphEdges> TraceOutline(std::span<const std::uint8_t> outline,
                                       const GlyphTransform& transform);

} // namespace TF50
