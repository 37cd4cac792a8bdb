#include "tools/mkfont/glyphshape.h"

#include "core/render/text/fontformat.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace MkFont {

namespace {

/// How far, in font units, what is drawn may stray from the true curve.
constexpr double kTolerance = 0.1;
/// The engine draws every curve as this many lines.
constexpr int kLinesPerCurve = 3;
constexpr double kStepsPerUnit = TF50::FontFormat::kStepsPerUnit;

double Length(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

struct Cubic {
    Point p0, p1, p2, p3;

    Point At(double t) const
    {
        const double s = 1.0 - t;
        return p0 * (s * s * s) + p1 * (3.0 * s * s * t) + p2 * (3.0 * s * t * t) + p3 * (t * t * t);
    }

    Point VelocityAt(double t) const
    {
        const double s = 1.0 - t;
        return ((p1 - p0) * (s * s) + (p2 - p1) * (2.0 * s * t) + (p3 - p2) * (t * t)) * 3.0;
    }

    /// A chord strays from its arc by at most an eighth of the acceleration times the square of its span.
    double CountLinesNeeded() const
    {
        const double acceleration = 6.0 * std::max(Length(p0 - p1 * 2.0 + p2), Length(p1 - p2 * 2.0 + p3));
        return std::sqrt(acceleration / (8.0 * kTolerance));
    }
};

ClipperLib::Paths ToPolygons(const GlyphShape& shape)
{
    ClipperLib::Paths polygons;
    for (const Contour& contour : shape) {
        ClipperLib::Path& polygon = polygons.emplace_back();
        for (const Point& point : contour.Flatten()) {
            polygon.emplace_back(std::llround(point.x * kStepsPerUnit),
                                 std::llround(point.y * kStepsPerUnit));
        }
    }
    return polygons;
}

GlyphShape ToShape(const ClipperLib::Paths& polygons)
{
    const auto toPoint = [](const ClipperLib::IntPoint& point) {
        return Point{static_cast<double>(point.X), static_cast<double>(point.Y)} * (1.0 / kStepsPerUnit);
    };
    GlyphShape shape;
    for (const ClipperLib::Path& polygon : polygons) {
        Contour contour{toPoint(polygon.back()), {}};
        for (const ClipperLib::IntPoint& point : polygon) {
            contour.AddLine(toPoint(point));
        }
        shape.push_back(std::move(contour));
    }
    return shape;
}

ClipperLib::Paths Fill(const ClipperLib::Paths& polygons, ClipperLib::PolyFillType rule)
{
    ClipperLib::Paths filled;
    ClipperLib::SimplifyPolygons(polygons, filled, rule);
    return filled;
}

/// In square font units; holes count against it.
double AreaOf(const ClipperLib::Paths& polygons)
{
    double area = 0.0;
    for (const ClipperLib::Path& polygon : polygons) {
        area += ClipperLib::Area(polygon);
    }
    return area / (kStepsPerUnit * kStepsPerUnit);
}

} // namespace

void Contour::AddCubic(Point control1, Point control2, Point end)
{
    const Cubic cubic{GetEnd(), control1, control2, end};
    const int count = std::max(1, static_cast<int>(std::ceil(cubic.CountLinesNeeded() / kLinesPerCurve)));
    const double span = 1.0 / count;
    for (int i = 1; i <= count; ++i) {
        const double t = i * span;
        const Point from = GetEnd();
        const Point to = i == count ? end : cubic.At(t);
        // Each end's tangent suggests a control point; their mean is exact when the curve is a quadratic one.
        const Point bend = (cubic.VelocityAt(t - span) - cubic.VelocityAt(t)) * (span / 4.0);
        segments.push_back({(from + to) * 0.5 + bend, to});
    }
}

void Contour::AddQuadratic(Point control, Point end)
{
    const Point from = GetEnd();
    AddCubic(from + (control - from) * (2.0 / 3.0), end + (control - end) * (2.0 / 3.0), end);
}

std::vector<Point> Contour::Flatten() const
{
    std::vector<Point> points{start};
    for (const auto& [control, end] : segments) {
        const Point from = points.back();
        for (int i = 1; control && i < kLinesPerCurve; ++i) {
            const double t = static_cast<double>(i) / kLinesPerCurve;
            const double s = 1.0 - t;
            points.push_back(from * (s * s) + *control * (2.0 * s * t) + end * (t * t));
        }
        points.push_back(end);
    }
    return points;
}

GlyphShape RemoveOverlaps(const GlyphShape& shape)
{
    const ClipperLib::Paths polygons = ToPolygons(shape);
    const ClipperLib::Paths united = Fill(polygons, ClipperLib::pftNonZero);
    const double overlap = AreaOf(united) - AreaOf(Fill(polygons, ClipperLib::pftEvenOdd));
    return overlap > kTolerance ? ToShape(united) : shape;
}

} // namespace MkFont
