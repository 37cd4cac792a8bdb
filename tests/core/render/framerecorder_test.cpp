#include "core/platform/graphicsdevice.h"
#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"
#include "core/render/text/textgraphic.h"
#include "core/render/textures/texturelock.h"
#include "tests/core/render/renderfixture.h"
#include "tests/core/render/text/testfont.h"
#include "tests/support/redrawcheck.h"

#include <algorithm>
#include <gtest/gtest-spi.h>

namespace TF50::Test {
namespace {

/// What one frame of the scene shows; each frame changes one thing or nothing.
struct Shot {
    int spriteX = 20;
    uint8_t fade = 255;
    const char* text = "ab";
    TColor32 live = kRed;
    TColor32 target = kGreen;
    TRect clip{0, 0, 128, 128};
    int glowX = 40;
    bool extra = true;
    /// Changes the live texture between two draws of it in the frame.
    bool changeInFrame = false;
    /// An opaque picture over the sprite, none when empty; tilted, it is no longer upright, and see-through,
    /// it is blended.
    TRect panel{};
    bool tilted = false;
    bool seeThrough = false;
};

const Shot kShots[] = {
    {},
    {},
    {.spriteX = 23},
    {.spriteX = 23, .fade = 120},
    {.spriteX = 23, .fade = 120, .text = "abc"},
    {.spriteX = 23, .fade = 120, .text = "abc", .live = kBlue},
    {.spriteX = 23, .fade = 120, .text = "abc", .live = kBlue, .target = kWhite},
    {.spriteX = 23, .fade = 120, .text = "abc", .live = kBlue, .target = kWhite, .clip = {0, 0, 128, 100}},
    {.spriteX = 23,
     .fade = 120,
     .text = "abc",
     .live = kBlue,
     .target = kWhite,
     .clip = {0, 0, 128, 100},
     .glowX = 47},
    {.spriteX = 23,
     .fade = 120,
     .text = "abc",
     .live = kBlue,
     .target = kWhite,
     .clip = {0, 0, 128, 100},
     .glowX = 47,
     .extra = false},
    {.spriteX = 23, .fade = 120, .text = "a", .live = kBlue, .target = kWhite, .changeInFrame = true},
    {.spriteX = 23, .fade = 120, .text = "a", .live = kBlue, .target = kWhite, .changeInFrame = true},
    {.spriteX = 90, .fade = 120, .text = "a", .live = kBlue, .target = kWhite},
    {.spriteX = 10, .fade = 120, .text = "a", .live = kBlue, .target = kWhite},
    // The sprite moves under an opaque panel, wholly and then partly, and by the corner of a tilted one.
    {.spriteX = 20, .panel = {10, 20, 60, 60}},
    {.spriteX = 23, .panel = {10, 20, 60, 60}},
    {.spriteX = 23, .panel = {26, 20, 60, 60}},
    {.spriteX = 29, .panel = {26, 20, 60, 60}},
    {.spriteX = 5, .panel = {10, 20, 60, 60}, .tilted = true},
    {.spriteX = 8, .panel = {10, 20, 60, 60}, .tilted = true},
    {.spriteX = 20, .panel = {10, 20, 60, 60}, .seeThrough = true},
    {.spriteX = 23, .panel = {10, 20, 60, 60}, .seeThrough = true},
};

TColor32 Pattern(int x, int y)
{
    return {static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), static_cast<uint8_t>((x ^ y) * 4)};
}

/// A soft disc, transparent at its edge.
TColor32 Disc(int x, int y)
{
    const int distance = std::abs(x - 8) + std::abs(y - 8);
    return {255, 220, 120, static_cast<uint8_t>(std::max(0, 255 - distance * 30))};
}

class PartialRedraw : public RenderFixture {
protected:
    PartialRedraw() { WriteAsset("block.mvec", MakeBlockFont()); }

    /// The textures of one run, made afresh so that both runs start alike.
    struct Scene {
        std::shared_ptr<TTexture> backdrop = MakeTexture(64, 64, Pattern);
        std::shared_ptr<TTexture> disc = MakeTexture(16, 16, Disc);
        std::shared_ptr<TTexture> live = MakeTexture(4, 4, kBlack);
        std::shared_ptr<TTexture> target = TTexture::Create(8, 8, true, TextureKind::RenderTarget);
        TColor32 liveColor = kBlack;
        std::optional<TColor32> targetColor;
    };

    static void Paint(TTexture& texture, TColor32 color)
    {
        if (const TTextureLock pixels{texture, LockMode::WriteOnly}) {
            for (int y = 0; y < texture.GetHeight(); ++y) {
                std::fill_n(&pixels->At(0, y), texture.GetWidth(), color);
            }
        }
    }

    void Quad(const TRect& rect, const std::shared_ptr<TTexture>& texture, BlendMode mode,
              uint8_t alpha = 255)
    {
        m_effect.SetBlendMode(mode);
        DrawQuad(rect, {255, 255, 255, alpha}, texture);
    }

    void Panel(const Shot& shot, const std::shared_ptr<TTexture>& texture)
    {
        const TRect& rect = shot.panel;
        // Tilted, its top left corner lies further to the left than its bottom left corner.
        const int slant = shot.tilted ? 6 : 0;
        const TVec2 corners[] = {ToVec2({rect.left - slant, rect.top}), ToVec2({rect.right, rect.top}),
                                 ToVec2({rect.right, rect.bottom}), ToVec2({rect.left, rect.bottom})};
        const TVec2 coordinates[] = {{0, 0}, {1, 1}};
        const float alpha = shot.seeThrough ? 0.5f : 1;
        m_effect.SetBlendMode(shot.seeThrough ? BlendMode::Normal : BlendMode::Opaque);
        m_effect.SetTexture(texture);
        m_renderer.DrawVertices(PrimitiveType::TriangleFan,
                                MakeQuadVerticesSimple(corners, coordinates, alpha, TColor{1, 1, 1, alpha}));
    }

    void DrawShot(Scene& scene, const Shot& shot)
    {
        if (scene.targetColor != shot.target) {
            scene.targetColor = shot.target;
            m_renderer.FillRect({0, 0, 8, 8}, shot.target.ToColor(), scene.target);
        }
        if (scene.liveColor != shot.live) {
            scene.liveColor = shot.live;
            Paint(*scene.live, shot.live);
        }
        Draw2d([&] {
            Quad({0, 0, 128, 128}, scene.backdrop, BlendMode::Opaque);
            m_renderer.PushClipRect(shot.clip);
            Quad({shot.spriteX, 30, shot.spriteX + 16, 46}, scene.disc, BlendMode::Normal, shot.fade);
            Quad({shot.glowX, 34, shot.glowX + 16, 50}, scene.disc, BlendMode::AdditiveAlpha);
            Quad({60, 90, 76, 106}, scene.disc, BlendMode::Multiplicative);
            m_renderer.PopClipRect();
            Quad({100, 10, 108, 18}, scene.live, BlendMode::Normal);
            if (shot.changeInFrame) {
                // Another mode sends the first draw of the live texture on its way before the change.
                Quad({0, 0, 1, 1}, scene.backdrop, BlendMode::Opaque);
                Paint(*scene.live, kWhite);
                scene.liveColor = kWhite;
                Quad({110, 10, 118, 18}, scene.live, BlendMode::Normal);
            }
            Quad({100, 60, 116, 76}, scene.target, BlendMode::Normal);
            if (shot.extra) {
                Quad({5, 110, 21, 126}, scene.disc, BlendMode::Normal);
            }
            if (!shot.panel.IsEmpty()) {
                Panel(shot, scene.backdrop);
            }
            m_effect.SetBlendMode(BlendMode::Normal);
            const TTextGraphic text{shot.text, 100, 40, 0, "block.mvec", kBlockFontSize, TColor{1, 1, 1, 1}};
            text.Draw({.position = {10, 60}});
        });
    }

    struct Run {
        std::vector<Image> frames;
        std::vector<std::vector<TRect>> drawnAreas;
    };

    Run Play(bool whole)
    {
        Run run;
        Scene scene;
        m_renderer.DrawNextFrameWhole();
        for (const Shot& shot : kShots) {
            if (whole) {
                m_renderer.DrawNextFrameWhole();
            }
            DrawShot(scene, shot);
            run.frames.push_back(Screenshot());
            run.drawnAreas.push_back(m_renderer.GetLastDrawnAreas());
        }
        return run;
    }

    static int64_t AreaOf(const std::vector<TRect>& areas)
    {
        int64_t total = 0;
        for (const TRect& area : areas) {
            total += static_cast<int64_t>(area.Width()) * area.Height();
        }
        return total;
    }

    T2dEffect& m_effect = *m_renderer.Get2dEffect();
};

TEST_F(PartialRedraw, ShowsWhatAWholeRedrawShowsInEveryFrame)
{
    const Run whole = Play(true);
    const Run partial = Play(false);
    for (size_t frame = 0; frame < std::size(kShots); ++frame) {
        const auto& expected = whole.frames[frame].pixels;
        const auto& actual = partial.frames[frame].pixels;
        const auto differs = std::ranges::mismatch(expected, actual);
        ASSERT_TRUE(differs.in1 == expected.end())
            << "frame " << frame << " differs first at pixel " << differs.in1 - expected.begin();
    }
    SaveScreenshot("partial_redraw");

    EXPECT_TRUE(partial.drawnAreas[1].empty()) << "a frame like the last draws nothing";
    for (const size_t frame : {2, 3, 4, 5, 6, 7, 8, 9, 13}) {
        EXPECT_FALSE(partial.drawnAreas[frame].empty()) << frame;
        EXPECT_LT(AreaOf(partial.drawnAreas[frame]), kScreenSize * kScreenSize / 3) << frame;
    }
    // The sprite moved by three pixels: the old and the new place, and little more.
    const std::vector<TRect>& moved = partial.drawnAreas[2];
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(moved[0].Contains({20, 30}) && moved[0].Contains({38, 45}))
        << moved[0].left << "," << moved[0].top;
    EXPECT_LE(moved[0].Width() * moved[0].Height(), 24 * 22);
}

TEST_F(PartialRedraw, DrawsTheFrameAfterANewScreenSizeWhole)
{
    Draw2d([&] { DrawQuad({0, 0, 10, 10}, kRed); });
    Draw2d([&] { DrawQuad({0, 0, 10, 10}, kRed); });
    EXPECT_TRUE(m_renderer.GetLastDrawnAreas().empty());
    m_renderer.SetScreenSize(kScreenSize, kScreenSize);
    Draw2d([&] { DrawQuad({0, 0, 10, 10}, kRed); });
    EXPECT_THAT(m_renderer.GetLastDrawnAreas(), testing::ElementsAre(kScreen));
}

TEST_F(PartialRedraw, PresentsOnlyTheAreaOfTheWindowThatChanged)
{
    constexpr int kWindow = kScreenSize * 2;
    const auto square = [&](int left) { Draw2d([&] { DrawQuad({left, 40, left + 10, 50}, kRed); }); };
    square(20);
    EXPECT_EQ(m_renderer.Present(kWindow, kWindow, true), (TRect{0, 0, kWindow, kWindow})) << "the first";
    square(20);
    EXPECT_EQ(m_renderer.Present(kWindow, kWindow, true), std::nullopt) << "nothing changed";

    square(30);
    const std::optional<TRect> moved = m_renderer.Present(kWindow, kWindow, true);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->Contains({40, 80}) && moved->Contains({79, 99}));
    EXPECT_LT(moved->Width() * moved->Height(), 40 * 40);

    square(40);
    EXPECT_EQ(m_renderer.Present(kWindow, kWindow, false), (TRect{0, 0, kWindow, kWindow}))
        << "a back buffer that is not kept takes the whole picture";
    square(50);
    EXPECT_EQ(m_renderer.Present(kWindow, kWindow, true), (TRect{0, 0, kWindow, kWindow}))
        << "and so does the next";
    EXPECT_EQ(m_renderer.Present(kWindow / 2, kWindow, true), (TRect{0, 0, kWindow / 2, kWindow}))
        << "a new size of the window";
    m_renderer.RequestPresent();
    EXPECT_EQ(m_renderer.Present(kWindow / 2, kWindow, true), (TRect{0, 0, kWindow / 2, kWindow}))
        << "a window that lost its picture";
    EXPECT_EQ(m_renderer.Present(kWindow / 2, kWindow, true), std::nullopt);
}

TEST_F(PartialRedraw, TheCheckInPlayFindsWhatTheScreenShowsOtherwiseThanTheWholeFrame)
{
    RedrawCheck check(*this);
    const auto frame = [&](const std::string& place, int left) {
        check.BeforeFrame();
        Draw2d([&] { DrawQuad({left, 40, left + 10, 50}, kRed); });
        return check.AfterFrame(place);
    };
    EXPECT_TRUE(frame("the first", 20));
    EXPECT_TRUE(frame("a moved square", 30));

    check.BeforeFrame();
    Draw2d([&] { DrawQuad({30, 40, 40, 50}, kRed); });
    // A pixel set past the renderer is one that the whole frame sets otherwise.
    m_renderer.GetDevice()->Fill({5, 6, 1, 1}, {1, 1, 1, 1});
    EXPECT_NONFATAL_FAILURE(
        EXPECT_FALSE(check.AfterFrame("in the test")),
        "Frame 3 shows 1 pixels otherwise than the whole frame, within 5,6 to 6,7; it drew "
        "nothing.\nIt was drawn in the test\n");
    m_renderer.DrawNextFrameWhole();
    EXPECT_TRUE(frame("the next", 40)) << "the next frame drawn whole puts the screen right";
    EXPECT_EQ(check.ComparedFrames(), 4);
    EXPECT_EQ(check.DifferentFrames(), 1);
}

} // namespace
} // namespace TF50::Test
