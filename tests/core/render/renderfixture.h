#pragma once

#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace TF50::Test {

inline constexpr TColor32 kBlack{0, 0, 0};
inline constexpr TColor32 kWhite{255, 255, 255};
inline constexpr TColor32 kRed{255, 0, 0};
inline constexpr TColor32 kGreen{0, 255, 0};
inline constexpr TColor32 kBlue{0, 0, 255};

/// Hardware rounds blended and lit colours in its own way.
MATCHER_P(IsAbout, expected, "is about " + testing::PrintToString(expected))
{
    const auto close = [](int left, int right) { return std::abs(left - right) <= 3; };
    return close(arg.GetRed(), expected.GetRed()) && close(arg.GetGreen(), expected.GetGreen()) &&
           close(arg.GetBlue(), expected.GetBlue()) && close(arg.GetAlpha(), expected.GetAlpha());
}

/// The engine with a small screen, and the simplest ways to put something on it.
class RenderFixture : public EngineTest {
protected:
    static constexpr int kScreenSize = 128;
    static constexpr TRect kScreen{0, 0, kScreenSize, kScreenSize};

    RenderFixture() : EngineTest({.screen = PixelSize{kScreenSize, kScreenSize}}) {}

    /// Draws a quad in 2D mode; `repeats` is how far the texture coordinates run.
    void DrawQuad(const TRect& rect, TColor32 color, const std::shared_ptr<TTexture>& texture = nullptr,
                  float repeats = 1)
    {
        const TVec2 corners[] = {ToVec2({rect.left, rect.top}), ToVec2({rect.right, rect.top}),
                                 ToVec2({rect.right, rect.bottom}), ToVec2({rect.left, rect.bottom})};
        const TVec2 coordinates[] = {{0, 0}, {repeats, repeats}};
        const TColor tint = color.ToColor();
        m_renderer.Get2dEffect()->SetTexture(texture);
        m_renderer.DrawVertices(PrimitiveType::TriangleFan,
                                MakeQuadVerticesSimple(corners, coordinates, tint.a, tint));
    }

    /// The rectangle that the pixels of one colour fill; fails the test if they form no rectangle.
    TRect AreaOf(TColor32 color) const
    {
        const Image screen = Screenshot();
        TRect area{screen.width, screen.height, 0, 0};
        int count = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (screen.View().At(x, y) == color) {
                    area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                            y + 1};
                    ++count;
                }
            }
        }
        if (count == 0) {
            return {};
        }
        EXPECT_EQ(count, area.Width() * area.Height());
        return area;
    }

    TRenderer& m_renderer = TRenderer::Instance();
};

} // namespace TF50::Test
