#include "adventure/thought.h"
#include "core/foundation/stringtable.h"
#include "framework/display/text.h"
#include "tests/adventure/adventurefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

using ThoughtTest = Test::AdventureFixture;

TEST_F(ThoughtTest, EachRemarkReplacesTheBarAndPlaysItsAnimation)
{
    const TColor32 barColor(0xFF403020);
    TF50::Test::WritePng("level/common/ui/thoughts.png", 600, 50, barColor);
    WriteAsset("level/common/blackbar_config.lua", R"(
        thinkingBarWidth, thinkingBarHeight, thinkingBarFontSize = 560, 40, 22.9
        thinkingBarTextPositionX, thinkingBarTextPositionY = 20, 8
        fontColor = {r = 1, g = 1, b = 1}
        ThoughtsAnimation = {keyframes = {{y = 700}, {index = 5, alpha = 0}}})");
    WriteAsset("strings.xml", R"(<Workbook><Worksheet><Table>
        <Row><Cell><Data>msg_thoughts_door</Data></Cell><Cell><Data>The door is locked.</Data></Cell></Row>
        <Row><Cell><Data>msg_wrong1</Data></Cell><Cell><Data>No.</Data></Cell></Row>
        </Table></Worksheet></Workbook>)");
    TPlatform::Instance()->GetStringTable().Load();
    auto& thought = PushState("{}").GetRootContainer().EmplaceChild<Thought>();

    thought.ShowWrongClick();
    EXPECT_EQ(thought.GetText(), "No.");
    thought.ShowThought("door");
    ASSERT_EQ(thought.GetNumChildren(), 1);
    const auto& label = *thought.GetChildAt<Core::DisplayObjectContainer>(0)->GetChildAt<Core::Text>(1);
    EXPECT_EQ(label.GetLabel(), "The door is locked.");
    EXPECT_EQ(label.GetFontSize(), 22);
    Draw();
    EXPECT_EQ(Pixel(2, 702), barColor);
    SaveScreenshot("thought");
    Step(6);
    Draw();
    EXPECT_NE(Pixel(2, 702), barColor);

    // There is no table for the permanent animation, so that bar stays where it was built.
    thought.ShowThought("door");
    thought.ShowPermanentThought("window");
    EXPECT_EQ(thought.GetText(), "Missing: msg_thoughts_window");
    Step(6);
    Draw();
    EXPECT_EQ(Pixel(2, 2), barColor);
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary
