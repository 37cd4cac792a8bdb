#include "core/platform/system.h"

#include <gtest/gtest.h>

namespace TF50::Test {
namespace {

TEST(ErrorBox, BreaksLongLinesAtSpaces)
{
    const struct {
        const char* text;
        const char* lines;
    } cases[] = {
        {"", ""},
        {"ten chars!", "ten chars!"},
        {"one two three four", "one two\nthree four"},
        {"one two\nthree four five", "one two\nthree four\nfive"},
        {"a/very/long/path/in/one/word end", "a/very/long/path/in/one/word\nend"},
        {"début à la fin ok", "début à la\nfin ok"},
        {"ends in a line end\n", "ends in a\nline end\n"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(BreakIntoLines(text, 10), lines) << text;
    }
}

} // namespace
} // namespace TF50::Test
