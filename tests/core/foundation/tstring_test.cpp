#include "core/foundation/tstring.h"

#include <gtest/gtest.h>

namespace TF50 {
namespace {

TEST(String, IndexesByCharacterNotByByte)
{
    TString text = "añ€😀z";
    EXPECT_EQ(text.Length(), 5);
    EXPECT_EQ(text.CharAt(2), U'€');
    EXPECT_EQ(text.CharAt(-2), U'😀');
    EXPECT_EQ(text.CharAt(5), U'\0');
    EXPECT_EQ(text.Substr(1, 2), "ñ€");
    EXPECT_EQ(text.Substr(3, 99), "😀z");
    EXPECT_EQ(text.Substr(9), "");
    EXPECT_EQ(text.FindFirstOf("z€"), 2);
    EXPECT_EQ(TString::FromWide(u"añ€😀z"), text);
    EXPECT_EQ(text.Erase(1, 3) + U'é', "azé");
}

TEST(String, ReadsDamagedTextAsReplacementCharacters)
{
    EXPECT_EQ(TString("\x80\x80"
                      "a\xE2\x82")
                  .ToCodePoints(),
              U"\uFFFDa\uFFFD");
}

TEST(String, SearchesAsItsFlagsSay)
{
    using enum TStringFlags;
    const TString text = "éAb.ab.ab";
    const struct {
        TStringFlags flags;
        int start;
        int expected;
    } cases[] = {
        {None, TString::kWholeText, 4},
        {IgnoreCase, 0, 1},
        {None, 5, 7},
        {None, 8, -1},
        {None, -2, 7},
        {Backwards, TString::kWholeText, 7},
        {Backwards, 6, 4},
        {IndexAfterMatch, 0, 6},
        {AtStartOnly, 4, 4},
        {AtStartOnly, 3, -1},
    };
    for (const auto& [flags, start, expected] : cases) {
        EXPECT_EQ(text.Find("ab", flags, start), expected) << static_cast<int>(flags) << " from " << start;
    }
    EXPECT_EQ(TString(text).Replace("ab", "abab", ReplaceAll), "éAb.abab.abab");
    EXPECT_EQ(TString(text).Replace("ab", "", IgnoreCase, -1000), "é.ab.ab");
}

TEST(String, ReadsLeadingNumbers)
{
    const struct {
        const char* text;
        int integer;
        float real;
    } cases[] = {
        {" +12px", 12, 12.0f},
        {"-1.5e2", -1, -150.0f},
        {"", 0, 0.0f},
        {"info", 0, 0.0f},
        {"99999999999", 2147483647, 99999999999.0f},
    };
    for (const auto& [text, integer, real] : cases) {
        EXPECT_EQ(TString(text).ToInt(), integer) << text;
        EXPECT_EQ(TString(text).ToFloat(), real) << text;
    }
}

TEST(String, FormatsEachArgumentAsItsPlaceholderAsks)
{
    EXPECT_EQ(TString::Format("%02d%% %5.2f %g %i", 7, 3, 0.5f, 2.9), "07%  3.00 0.5 2");
    EXPECT_EQ(TString::Format("%s/%s/%s", TString("é"), std::string("b"), 4), "é/b/4");
    EXPECT_EQ(TString::Format("%x %ld", -1, int64_t{1} << 40), "ffffffff 1099511627776");
    EXPECT_EQ(TString::Format("%s %n %d 100%", static_cast<void*>(nullptr), "x"), "[null] x %d 100%");
}

} // namespace
} // namespace TF50
