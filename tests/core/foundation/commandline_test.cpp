#include "core/foundation/commandline.h"

#include <gtest/gtest.h>

namespace TF50 {
namespace {

std::optional<TCommandLine> Parse(const std::vector<TString>& arguments)
{
    TString error;
    auto line = TCommandLine::Parse(arguments, error);
    EXPECT_EQ(error.IsEmpty(), line.has_value());
    return line;
}

TEST(CommandLine, ReadsItsSwitchesAndKeepsTheRest)
{
    const auto line = Parse({"-msn", "--multiple", "-wd=\"my games\"", "options=a=1&&b=x=y&c", "-wnd=1F",
                             "-host=\"/opt/web browser\"", "/QuitAfterFrame:30", "-constantframetime:0.5",
                             "-NoErrorMsgBoxes"});
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->text.StartsWith("-msn --multiple -wd="));
    EXPECT_TRUE(line->allowMultiple);
    EXPECT_EQ(line->workingFolder, "my games");
    const std::vector<std::pair<TString, TString>> settings = {
        {"a", "1"}, {"b", "x=y"}, {"c", ""}, {"activex", "1"}};
    EXPECT_EQ(line->settings, settings);
    EXPECT_EQ(line->hostWindow, 31u);
    EXPECT_TRUE(line->IsHostWindowMode());
    EXPECT_EQ(line->hostBrowser, "/opt/web browser");
    EXPECT_EQ(line->quitAfterFrame, 30u);
    EXPECT_EQ(line->constantFrameTime, 0.5);
    EXPECT_FALSE(line->showErrorBoxes);
}

TEST(CommandLine, TriesHostWindowModeWithoutAHost)
{
    const auto line = Parse({"--axtest"});
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->IsHostWindowMode());
    EXPECT_FALSE(line->hostWindow);
    EXPECT_EQ(line->settings, (std::vector<std::pair<TString, TString>>{{"activex", "1"}}));
}

TEST(CommandLine, RefusesValuesThatMakeNoSense)
{
    for (const char* argument : {"-wnd=", "-wnd=12z", "-quitafterframe:-1", "-quitafterframe:99999999999",
                                 "-constantframetime:-1", "-constantframetime:nan"}) {
        EXPECT_FALSE(Parse({argument})) << argument;
    }
}

} // namespace
} // namespace TF50
