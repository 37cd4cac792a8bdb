#pragma once

#include <optional>
#include <vector>

namespace MkFont {

/// In font units, with y running down.
struct Point {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// A line or, with a control point, a quadratic curve.
struct Segment {
    std::optional<Point> control;
    Point end;
};

/// A closed path: its last segment ends at its start.
struct Contour {
    Point start;
    std::vector<Segment> segments;

    Point GetEnd() const { return segments.empty() ? start : segments.back().end; }
    void AddLine(Point end) { segments.push_back({std::nullopt, end}); }
    /// Adds as many quadratic curves as it takes for the engine to draw the curve smoothly.
    void AddCubic(Point control1, Point control2, Point end);
    void AddQuadratic(Point control, Point end);

    /// The corners of a polygon that follows the contour closely.
    std::vector<Point> Flatten() const;
};

using GlyphShape = std::vector<Contour>;

/// Fonts fill wherever their contours wind, but the engine fills even-odd, which would cut a hole wherever
/// two contours overlap. This gives a shape that looks the same under both rules.
GlyphShape RemoveOverlaps(const GlyphShape& shape);

} // namespace MkFont
