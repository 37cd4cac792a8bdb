#include "tools/mkfont/glyphshape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MkFont {
namespace {

Contour Square(double left, double top, double side, bool clockwise = true)
{
    const Point across = clockwise ? Point{side, 0} : Point{0, side};
    const Point start{left, top};
    Contour contour{start, {}};
    for (const Point corner : {across, Point{side, side}, Point{side, side} - across, Point{}}) {
        contour.AddLine(start + corner);
    }
    return contour;
}

TEST(MkFont, UnitesOverlappingContoursAndKeepsHoles)
{
    const GlyphShape united = RemoveOverlaps({Square(0, 0, 10), Square(5, 5, 10)});
    ASSERT_EQ(united.size(), 1u);
    EXPECT_EQ(united[0].segments.size(), 8u);
    EXPECT_EQ(united[0].GetEnd(), united[0].start);

    EXPECT_EQ(RemoveOverlaps({Square(0, 0, 10), Square(2, 2, 5, false)}).size(), 2u);
}

TEST(MkFont, KeepsACubicArcRoundAsTheEngineDrawsIt)
{
    constexpr double kRadius = 40.0;
    constexpr double kHandle = 0.5523 * kRadius;
    Contour arc{{kRadius, 0}, {}};
    arc.AddCubic({kRadius, kHandle}, {kHandle, kRadius}, {0, kRadius});

    const std::vector<Point> points = arc.Flatten();
    EXPECT_EQ(points.back(), (Point{0, kRadius}));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point middle = (points[i - 1] + points[i]) * 0.5;
        EXPECT_NEAR(std::hypot(middle.x, middle.y), kRadius, 0.1) << i;
    }
}

} // namespace
} // namespace MkFont
