#include "core/render/text/textlayout.h"

#include "core/render/text/fontcache.h"
#include "core/render/text/textgraphic.h"
#include "tests/core/render/text/testfont.h"
#include "tests/support/engineharness.h"

namespace TF50::Test {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    TextLayoutTest() { WriteAsset("block.mvec", MakeBlockFont()); }

    /// In a box that holds five characters.
    static TTextLayout Lay(const TString& text, int flags = 0, int width = 55)
    {
        return {text, {"block.mvec", kBlockFontSize, {}}, {width, 100, flags}};
    }

    /// The characters that would be drawn, with "|" after each line and bold ones in capitals.
    static TString Shown(const TTextLayout& layout)
    {
        TString shown;
        for (const TTextLine& line : layout.lines) {
            for (const TTextRun& run : line.runs) {
                for (std::size_t i = run.begin; i < run.end; i = ReadCharacter(layout.text, i).end) {
                    const char32_t code = ReadCharacter(layout.text, i).code;
                    shown +=
                        run.style.bold ? static_cast<char32_t>(std::toupper(static_cast<int>(code))) : code;
                }
            }
            shown += U'|';
        }
        return shown;
    }

    static TTextRun LastRun(const TString& text) { return Lay(text).lines.back().runs.back(); }
};

TEST_F(TextLayoutTest, BreaksLines)
{
    const char* const cases[][2] = {
        {"", ""},
        {"ab cd ef", "ab cd|ef|"},
        {"abcde fg", "abcde|fg|"},
        {"abcdefghijkl", "abcde|fghij|kl|"},
        {"a\nb\n", "a|b|"},
        {"a<br><BR>b</p>c", "a||b|c|"},
        {"ab\u00adcd", "abcd|"},
        {"a b\u00adcdef", "a b\u00ad|cdef|"},
        {"a\u00adb cdef", "ab|cdef|"},
        {"<b>a bcd</b>,", "A|BCD,|"},
        {"a b<bold>cde", "a|bCDE|"},
        {"<b>a</b>b\u00adc<b>def", "Ab\u00ad|cDEF|"},
        {R"(\<b>\\\)", "<b>\\\\|"},
        {"abcde\\<", "abcde|<|"},
        {"a<b", "a<b|"},
        {"a<nonsense>b", "ab|"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Shown(Lay(text)), shown) << text;
    }
    EXPECT_EQ(Shown(Lay("abc def ghi\nj", TextFlag::kNoWrap)), "abc def ghi|j|");
    EXPECT_EQ(Shown(Lay("abc", 0, 1)), "a|b|c|");
    EXPECT_EQ(Shown(Lay("<" + std::string(127, 'x') + "ab>")), "ab>|");
}

TEST_F(TextLayoutTest, MeasuresLineHeights)
{
    const std::pair<const char*, int> cases[] = {
        {"a<br pad='10'>b", 50},
        {"a<br><br>b", 60},
        {"a<font size=\"40\">b", 40},
        {"a<font size='40'></font>b", 20},
        {"a<font size=40>b", 20},
        {"abc <font size='40'>de", 60},
        {"<cursor>", 20},
        {"<center>a</center>", 20},
        {"<outline track='wide' size='3'>a</outline>", 20},
        {"<outline track='wide' size='3'>a", 26},
        {"<font size='0'><outline track='wide' size='0'>abcdefgh", 0},
    };
    for (const auto& [text, height] : cases) {
        EXPECT_EQ(Lay(text).totalHeight, height) << text;
    }
}

TEST_F(TextLayoutTest, ReadsColorsAndNestsFonts)
{
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"<font color='102030'>", 0xff102030},
        {"<FONT COLOR=\"#102030\">", 0xff102030},
        {"<font color='10203040'>", 0x40102030},
        {"<font color='#10203040'>", 0xff203040},
        {"<font color='102030'><font color='0'></font>", 0xff102030},
        {"</font></font>", 0xffffffff},
    };
    for (const auto& [tags, color] : cases) {
        EXPECT_EQ(LastRun(tags + "a").color, TColor32(color).ToColor()) << tags;
    }

    std::string deep = "a";
    for (int depth = 0; depth < 40; ++depth) {
        deep = "<font size='9'>" + deep + "</font>";
    }
    EXPECT_EQ(LastRun("<font size='7'>" + deep + "a").pointSize, 7);
}

TEST_F(TextLayoutTest, TakesMissingCharactersFromTheFallbackFont)
{
    const TTextLayout layout = Lay("a\\éb");
    const auto& runs = layout.lines.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(Shown(layout), "aéb|");
    EXPECT_EQ(runs[1].font, GetFont(kFallbackFontName));
    EXPECT_EQ(runs[2].font, GetFont("block.mvec"));

    WriteAsset("empty.mvec", MakeFont({}));
    EXPECT_GT(LastRun("<font face='empty.mvec'><i>a").endX, 0);

    const TTextGraphic text("", 0, 0, 0, "block.mvec", 20, {});
    EXPECT_FALSE(text.HasGlyph(U'é', false));
    EXPECT_TRUE(text.HasGlyph(U'é', true));
    EXPECT_FALSE(text.HasGlyph(U'語', true));
}

TEST_F(TextLayoutTest, AlignsTextInItsBox)
{
    const struct {
        const char* text;
        int flags;
        TRect bounds;
    } cases[] = {
        {"", 0, {0, 0, 0, 0}},
        {"ab", 0, {1, 0, 22, 20}},
        {"ab", TextFlag::kCenter | TextFlag::kVerticalCenter, {41, 40, 62, 60}},
        {"ab", TextFlag::kRight | TextFlag::kBottom, {79, 80, 100, 100}},
        {"a<right>b", 0, {1, 0, 100, 40}},
        {"a<tab pos='50'>b", 0, {1, 0, 61, 20}},
        {"abcdefghijkl", 0, {1, 0, 92, 40}},
    };
    TTextGraphic graphic("", 100, 100, 0, "block.mvec", kBlockFontSize, {});
    for (const auto& [text, flags, bounds] : cases) {
        graphic.SetText(text);
        graphic.SetFlags(flags);
        EXPECT_EQ(graphic.GetBounds(), bounds) << text << flags;
    }
}

TEST_F(TextLayoutTest, FindsLinksAndTheLastBoxful)
{
    TTextGraphic text("a\nb<a id='Map'>cd</a>e\nf\ng", 100, 50, 0, "block.mvec", kBlockFontSize, {});
    text.SetLineSpacing(5);
    EXPECT_EQ(text.GetLinesFitting(), 2);
    EXPECT_EQ(text.GetLinesFitting(0.5f), 0);

    EXPECT_EQ(text.GetLinkAt({20, 44}), "Map");
    EXPECT_EQ(text.GetLinkAt({20, 45}), "");
    EXPECT_EQ(text.GetLinkAt({35, 30}), "");
    text.SetFirstLine(1.0f);
    EXPECT_TRUE(text.SetHotLink(TPoint{20, 5}));
    EXPECT_FALSE(text.SetHotLink(TPoint{25, 5}));
    EXPECT_TRUE(text.SetHotLink(std::nullopt));
}

} // namespace
} // namespace TF50::Test
