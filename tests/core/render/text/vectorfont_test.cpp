#include "core/render/text/vectorfont.h"

#include "core/render/text/fontcache.h"
#include "core/render/text/glyphcache.h"
#include "core/render/text/outlinewriter.h"
#include "tests/core/render/text/testfont.h"
#include "tests/support/engineharness.h"

#include <cmath>
#include <random>

namespace TF50::Test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr GlyphTransform kUnitIsPixel{4.0f, 4.0f};

TVectorFont FontOf(const std::string& file)
{
    return TVectorFont(Bytes(file.begin(), file.end()));
}

int CoverageAt(const GlyphPicture& picture, int x, int y, GlyphLayer layer = GlyphLayer::Body)
{
    for (const GlyphRun& run : picture.runs) {
        if (run.layer == layer && run.y == y && run.left <= x && x < run.right) {
            return run.coverage;
        }
    }
    return 0;
}

using FontTest = EngineTest;

TEST(VectorFont, TakesItsHeightFromAsciiAndSqueezesTallerGlyphs)
{
    const TVectorFont font = FontOf(MakeFont({{.codePoint = U'W', .top = -12},
                                              {.codePoint = U'_', .bottom = 10},
                                              {.codePoint = U'g', .bottom = 4},
                                              {.codePoint = U'Å', .top = -30, .bottom = 9}}));
    EXPECT_EQ(font.GetAscent(), 12);
    EXPECT_EQ(font.GetDescent(), 4);
    EXPECT_FLOAT_EQ(font.GetPadding(true), 3);
    EXPECT_FLOAT_EQ(font.GetPadding(false), 1);
    EXPECT_FLOAT_EQ(font.FindGlyph(U'g')->verticalScale, 1);
    EXPECT_FLOAT_EQ(font.FindGlyph(U'_')->verticalScale, 0.5);
    EXPECT_FLOAT_EQ(font.FindGlyph(U'Å')->verticalScale, 0.5);
    EXPECT_EQ(font.FindGlyph(U'X'), nullptr);
}

TEST(VectorFont, HasNoGlyphsWhenItsTableIsDamaged)
{
    const std::string good = MakeFont({{U'A'}, {U'W'}});
    EXPECT_FALSE(FontOf(good).IsEmpty());
    for (const std::string& bad :
         {std::string(), "X" + good.substr(1), good.substr(0, good.size() - 1), MakeFont({{U'W'}, {U'A'}})}) {
        EXPECT_TRUE(FontOf(bad).IsEmpty());
    }
}

TEST_F(FontTest, MissingFontsFallBackSilentlyAndDamagedOnesAreLogged)
{
    EXPECT_EQ(GetFont("fonts/missing.mvec"), GetFont(kBuiltInFontName));

    ClearFonts();
    WriteAsset("fonts/default.mvec", MakeBlockFont());
    EXPECT_EQ(GetFont("fonts/missing.mvec")->GetAscent(), 12);
    EXPECT_NE(GetFont(kBuiltInFontName)->GetAscent(), 12);
    EXPECT_FALSE(LogContains("missing.mvec"));

    WriteAsset("fonts/bad.mvec", "MVC4\xff\xff");
    EXPECT_TRUE(GetFont("fonts/bad.mvec")->IsEmpty());
    EXPECT_TRUE(LogContains("fonts/bad.mvec"));
}

TEST_F(FontTest, TheBuiltInFontHasLatinLettersAndTypographicMarks)
{
    const auto font = GetFont(kBuiltInFontName);
    for (const char32_t code : std::u32string_view(U"W~éßÿŁ‘’“”–—…€\u00ad")) {
        ASSERT_NE(font->FindGlyph(code), nullptr) << int(code);
        EXPECT_FALSE(RasterizeGlyph(font->FindGlyph(code)->outline.bytes, {}, {}).runs.empty()) << int(code);
    }
}

TEST_F(FontTest, DamagedOutlinesDrawNothing)
{
    const Bytes box = BoxOutline(0, -12, 8, 0);
    for (std::size_t length = 0; length < box.size(); ++length) {
        EXPECT_TRUE(RasterizeGlyph(std::span(box).first(length), kUnitIsPixel, {}).runs.empty()) << length;
    }
    EXPECT_TRUE(LogContains("outline is damaged"));

    // What matters here is that nothing crashes, hangs or upsets a sanitizer.
    std::mt19937 random(1);
    const auto outline = GetFont(kBuiltInFontName)->FindGlyph(U'&')->outline.bytes.first(600);
    for (int round = 0; round < 200; ++round) {
        Bytes mutated(outline.begin(), outline.end());
        mutated[random() % 200] = static_cast<std::uint8_t>(random() % 10);
        RasterizeGlyph(mutated, {.strokeWidths = {2.0f, 1.0f}}, {});
    }
}

TEST(GlyphRasterizer, CountsTheSamplesOfEachPixel)
{
    // Samples lie below the top edge and down to the bottom one; both side edges are included.
    const GlyphPicture picture = RasterizeGlyph(BoxOutline(0.5, -2.25, 3, 0.25), kUnitIsPixel, {});
    const int expected[3][5] = {{8, 16, 16, 4, 0}, {8, 16, 16, 4, 0}, {4, 8, 8, 2, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(CoverageAt(picture, x, row - 2), expected[row][x]) << x << ", " << row;
        }
    }
    const GlyphPicture moved = RasterizeGlyph(BoxOutline(0.5, -2.25, 3, 0.25), kUnitIsPixel, {2, 2});
    EXPECT_EQ(CoverageAt(moved, 0, 0), 0);
    EXPECT_EQ(CoverageAt(moved, 1, 0), 16);
}

TEST(GlyphRasterizer, CountsTheEdgeThatTwoContoursShareMoreThanFull)
{
    OutlineWriter writer;
    writer.Box(0, -1.25, 1.25, -0.25);
    writer.Box(1.25, -1.25, 3, -0.25);
    const GlyphPicture picture = RasterizeGlyph(writer.Finish(), kUnitIsPixel, {});
    EXPECT_EQ(CoverageAt(picture, 0, -1), kFullCoverage);
    EXPECT_EQ(CoverageAt(picture, 1, -1), kOverCoverage);
    EXPECT_EQ(CoverageAt(picture, 2, -1), kFullCoverage);
}

TEST(GlyphRasterizer, FillsEvenOddButStrokesOnce)
{
    OutlineWriter writer;
    writer.Box(0, 0, 20, 10);
    writer.Box(10, 0, 30, 10);
    const GlyphPicture picture = RasterizeGlyph(writer.Finish(), {4.0f, 4.0f, {3.0f, 0.0f}}, {});
    EXPECT_EQ(CoverageAt(picture, 5, 5), 16);
    EXPECT_EQ(CoverageAt(picture, 15, 5), 0);
    EXPECT_EQ(CoverageAt(picture, 15, -2, GlyphLayer::FirstStroke), 16);
    EXPECT_EQ(CoverageAt(picture, 15, -5, GlyphLayer::FirstStroke), 0);
    EXPECT_EQ(CoverageAt(picture, 1, 5, GlyphLayer::FirstStroke), 0) << "the body paints over the stroke";
}

TEST(GlyphRasterizer, PaintsALaterGroupInItsOwnColorOverAnEarlierOne)
{
    Bytes outline = BoxOutline(0, 0, 20, 10);
    outline.pop_back();
    for (const Bytes& more : {Bytes{7, 1, 2, 3, 1, 7, 9, 8, 7}, BoxOutline(10, 0, 30, 10)}) {
        outline.insert(outline.end(), more.begin(), more.end());
    }
    const GlyphPicture picture = RasterizeGlyph(outline, kUnitIsPixel, {});
    EXPECT_EQ(CoverageAt(picture, 5, 5), 16);
    EXPECT_EQ(CoverageAt(picture, 15, 5), 0);
    EXPECT_EQ(CoverageAt(picture, 15, 5, GlyphLayer::Decoration), 16);
    EXPECT_EQ(picture.ownColors[static_cast<int>(GlyphLayer::Decoration)], TColor32(9, 8, 7));
}

TEST(GlyphRasterizer, DrawsLongTurnedBarsAndCutsOffHugeOnes)
{
    const GlyphPicture turned =
        RasterizeGlyph(BoxOutline(0, -8, 1, 8), {.horizontalScale = 4000.0f, .rotation = {0.0f, 1.0f}}, {});
    EXPECT_EQ(CoverageAt(turned, 0, 990), 16);

    const GlyphPicture huge = RasterizeGlyph(BoxOutline(-1, -1, 1, 1), {1e30f, 1e30f}, {});
    EXPECT_EQ(CoverageAt(huge, kGlyphReach - 1, -kGlyphReach), 16);
    EXPECT_EQ(CoverageAt(huge, kGlyphReach, 0), 0);
}

TEST(GlyphCache, StaysWithinItsBudgetAndKeepsWhatIsInUse)
{
    constexpr std::size_t kBudget = 10'000;
    Bytes bytes = BoxOutline(0, -12, 8, 0);
    const GlyphOutline outline = GlyphOutline::Over(bytes);
    GlyphCache cache(kBudget);
    cache.Get(outline, kUnitIsPixel, {});

    // From now on only a cached picture is not empty.
    bytes[0] = static_cast<std::uint8_t>(FontFormat::Opcode::End);
    for (int step = 1; step < 500; ++step) {
        EXPECT_TRUE(cache.Get(outline, {4.0f, 4.0f + step}, {}).runs.empty());
        cache.Get(outline, {NAN, NAN}, {});
        ASSERT_FALSE(cache.Get(outline, kUnitIsPixel, {}).runs.empty());
        ASSERT_LE(cache.GetUsedBytes(), kBudget);
    }
}

} // namespace
} // namespace TF50::Test
