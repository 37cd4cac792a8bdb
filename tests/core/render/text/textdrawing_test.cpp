#include "core/render/renderer.h"
#include "core/render/text/textblender.h"
#include "core/render/text/textgraphic.h"
#include "core/render/textures/texturelock.h"
#include "tests/core/render/text/testfont.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

namespace TF50::Test {
namespace {

constexpr TColor32 kBlack(0, 0, 0);
constexpr TColor32 kWhite(255, 255, 255);
constexpr TColor32 kRed(255, 0, 0);

class TextDrawingTest : public EngineTest {
protected:
    TextDrawingTest() { WriteAsset("block.mvec", MakeBlockFont()); }

    /// The blocks of the first line cover x = 1.5 to 9.5, 11.5 to 19.5 and so on, and y = 3 to 15.
    static TTextGraphic Blocks(const TString& text, int width = 200, const TColor& color = {})
    {
        return {text, width, 200, 0, "block.mvec", kBlockFontSize, color};
    }

    Image Show(const TTextGraphic& text, const TTextDrawRequest& request = {})
    {
        Draw2d([&] { text.Draw(request); });
        return Screenshot();
    }

    static TColor32 At(const Image& image, int x, int y) { return image.View().At(x, y); }
};

TEST_F(TextDrawingTest, DrawsWrappedMarkedUpTextOnExactPixels)
{
    const Image image = Show(Blocks("ab <font color='ff0000'>c <u>de", 45), {.position = {100, 50}});
    EXPECT_EQ(At(image, 100, 60), kBlack);
    EXPECT_NEAR(At(image, 101, 60).GetRed(), 127, 1);
    EXPECT_EQ(At(image, 102, 60), kWhite);
    EXPECT_EQ(At(image, 105, 52), kBlack);
    EXPECT_EQ(At(image, 105, 64), kWhite);
    EXPECT_EQ(At(image, 125, 60), kBlack);
    EXPECT_EQ(At(image, 135, 60), kRed);
    EXPECT_EQ(At(image, 115, 80), kRed) << "the second line";
    EXPECT_NEAR(At(image, 110, 87).GetRed(), 191, 1) << "the underline";
    EXPECT_EQ(At(image, 123, 87), kBlack);
}

TEST_F(TextDrawingTest, ScrollsClipsScalesAndTurns)
{
    TTextGraphic text = Blocks("a\nab\nabc");
    const Image clipped = Show(text, {.clipHeight = 59});
    EXPECT_EQ(At(clipped, 15, 30), kWhite);
    EXPECT_EQ(At(clipped, 5, 50), kBlack);

    EXPECT_EQ(At(Show(text, {.scale = 2.0f}), 55, 105), kWhite);
    for (const float scale : {0.0f, -1.0f}) {
        EXPECT_EQ(Show(text, {.position = {99, 99}, .scale = scale}).pixels, Show(Blocks("")).pixels);
    }

    text.SetRotation(90.0f, 50, 50);
    EXPECT_EQ(At(Show(text), 50, 25), kWhite);
    text.SetRotation(360.0f);

    text.SetFirstLine(2.5f);
    const Image scrolled = Show(text, {.position = {0, 100}});
    EXPECT_EQ(At(scrolled, 25, 94), kWhite);
    EXPECT_EQ(At(scrolled, 25, 106), kBlack);
}

TEST_F(TextDrawingTest, PutsATabStopAtItsPositionAtEveryScale)
{
    const TTextGraphic text = Blocks("a<tab pos='50'>b");
    const Image unscaled = Show(text);
    EXPECT_EQ(At(unscaled, 49, 10), kBlack);
    EXPECT_EQ(At(unscaled, 55, 10), kWhite);
    const Image doubled = Show(text, {.scale = 2.0f});
    EXPECT_EQ(At(doubled, 15, 20), kWhite);
    EXPECT_EQ(At(doubled, 51, 20), kBlack);
    EXPECT_EQ(At(doubled, 60, 20), kWhite);
    EXPECT_EQ(At(doubled, 70, 20), kBlack);
    EXPECT_EQ(At(doubled, 110, 20), kBlack);
}

TEST_F(TextDrawingTest, FollowsTheViewportInOneDrawCall)
{
    TRenderer& renderer = TRenderer::Instance();
    Draw2d([] {});
    const auto beforeEmpty = renderer.GetDrawCallCount();
    Draw2d([] {});
    const auto beforeText = renderer.GetDrawCallCount();
    Draw2d([&] {
        renderer.PushViewport({300, 200, 600, 400});
        Blocks("one two <b>three</b> four").Draw({});
        renderer.PopViewport();
    });
    EXPECT_EQ(renderer.GetDrawCallCount() - beforeText, beforeText - beforeEmpty + 1);
    EXPECT_EQ(Pixel(305, 210), kWhite);
}

TEST_F(TextDrawingTest, DrawsOutlinesCaretsAndTheHotLink)
{
    const Image outlined = Show(Blocks("<outline color='ff0000' size='3' track='wide'>ab"), {.alpha = 0.5f});
    EXPECT_EQ(At(outlined, 2, 12).GetGreen(), 0);
    EXPECT_NEAR(At(outlined, 2, 12).GetRed(), 127, 1);
    EXPECT_NEAR(At(outlined, 21, 12).GetGreen(), 127, 1);
    EXPECT_NEAR(At(outlined, 21, 12).GetRed(), 127, 1) << "no ring shows through the body";

    EXPECT_GT(At(Show(Blocks("a<cursor>")), 11, 17).GetRed(), 0);

    TTextGraphic link = Blocks("a<a id='x' color='ff0000'>b</a>");
    EXPECT_EQ(At(Show(link), 15, 10), kWhite);
    link.SetHotLink(TPoint{15, 10});
    EXPECT_EQ(At(Show(link), 15, 10), kRed);
}

TEST_F(TextDrawingTest, BlendsIntoTextures)
{
    TTextGraphic text = Blocks("abc", 200, TColor::FromBytes(255, 0, 0, 51));
    const auto drawOver = [&](TColor32 background) {
        const auto texture = MakeTexture(16, 10, background);
        text.Draw({.position = {-3, -4}, .target = texture});
        return PixelOf(*texture, 3, 5);
    };
    EXPECT_EQ(drawOver({0, 0, 255, 100}), TColor32(51, 0, 204, 100));
    text.SetCopyMode();
    EXPECT_EQ(drawOver({0, 0, 255, 100}), TColor32(255, 0, 0, 51));
    text.SetAccumulateMode();
    EXPECT_EQ(drawOver({0, 0, 255, 0}), TColor32(255, 0, 0, 51));
    EXPECT_EQ(drawOver({0, 0, 255, 102}), TColor32(85, 0, 170, 153));
}

TEST_F(TextDrawingTest, LeavesNoSeamBetweenACopiedGlyphAndItsOutline)
{
    TTextGraphic text = Blocks("<outline size='3' color='0'><b>a");
    text.SetCopyMode();
    const auto texture = MakeTexture(40, 40, TColor32());
    text.Draw({.position = {10, 10}, .target = texture});
    for (int x = 9; x < 22; ++x) {
        EXPECT_GE(PixelOf(*texture, x, 20).GetAlpha(), 254) << x;
    }
}

TEST(TextBlender, RampsTheAlphaBySamplesAndNeverPastTheColours)
{
    const struct {
        int coverage;
        int opaque;
        int half;
    } cases[] = {{0, 0, 0}, {1, 15, 8}, {8, 127, 64}, {16, 255, 128}, {17, 254, 127}, {40, 254, 127}};
    for (const auto& [coverage, opaque, half] : cases) {
        EXPECT_EQ(ApplyCoverage({255, 0, 0, 255}, coverage).GetAlpha(), opaque) << coverage;
        EXPECT_EQ(ApplyCoverage({255, 0, 0, 128}, coverage).GetAlpha(), half) << coverage;

        Image image{1, 1, true, {TColor32(0, 0, 255, 0)}};
        TextBlender(image.View(), TextBlend::Copy).Blend(0, 1, 0, kRed, coverage);
        EXPECT_EQ(image.pixels[0], coverage == 0 ? TColor32(0, 0, 255, 0) : TColor32(255, 0, 0, opaque))
            << coverage;
    }
}

TEST_F(TextDrawingTest, ShowsASpecimenAlikeOnScreenAndInATexture)
{
    const TString specimen = "“Wäre’s café” — Ça, Ångström; <b>bold</b> <i>italic</i> <u>under</u> "
                             "<outline color='ffd070'>ring</outline> 0123 jump\u00ading<cursor>";
    const TColor paper = TColor::FromBytes(240, 230, 210);
    const auto texture = MakeTexture(1024, 768, TColor32(paper));
    const auto drawAll = [&](const std::shared_ptr<TTexture>& target) {
        float y = 10;
        for (const int size : {12, 20, 48}) {
            const TTextGraphic text(specimen, 1000, 200, 0, "", size, {0.1f, 0.05f, 0, 1});
            text.Draw({.position = {10, y}, .target = target});
            y += static_cast<float>(text.GetBounds().Height() + 6);
        }
    };
    drawAll(texture);
    Draw2d([&] { drawAll(nullptr); }, paper);
    SaveScreenshot("text_specimen");

    const Image screen = Screenshot();
    const TTextureLock pixels(*texture, LockMode::ReadOnly);
    int inked = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            ASSERT_NEAR(At(screen, x, y).GetGreen(), pixels->At(x, y).GetGreen(), 4) << x << ", " << y;
            inked += At(screen, x, y).GetGreen() < 100;
        }
    }
    EXPECT_GT(inked, 5000);
}

} // namespace
} // namespace TF50::Test
