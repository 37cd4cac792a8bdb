#include "tests/adventure/adventurefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

const TColor32 kRed(0xFFFF0000);
const TColor32 kBlue(0xFF0000FF);
const TColor32 kWhite(0xFFFFFFFF);

/// A red hall with a white door, which leads to a blue room.
class SceneTransitionTest : public Test::AdventureFixture {
protected:
    static constexpr TPoint kDoor{800, 200};

    void EnterHall(const std::string& roomTransitions)
    {
        TF50::Test::WritePng("red.png", 1024, 768, kRed);
        TF50::Test::WritePng("blue.png", 1024, 768, kBlue);
        TF50::Test::WritePng("door.png", 20, 20, kWhite);
        WriteLevel("w/root.lua", R"(ZktBitmap{image = "red", transformMatrix = {x = 512, y = 384}},
            ZktButton{transformMatrix = {x = 800, y = 200}, upState = {push = true, ZktBitmap{image = "door"}},
                      command = function() PushIntoTopNavLevel("w/room.lua") end})");
        WriteLevel("w/room.lua", "ZktContainer{name = 'MainContainer', ZktBitmap{image = 'blue', "
                                 "transformMatrix = {x = 512, y = 384}}},"
                                 "config = {transitions = {" +
                                     roomTransitions + "}}");
        Navigate("PushNavLevel('w/root.lua')");
    }

    TColor32 Show(TPoint point)
    {
        Draw();
        return Pixel(point.x, point.y);
    }

    /// How much of the room shows, from 0 to 255, after checking that the rest is the hall.
    int RoomShare()
    {
        const TColor32 color = Show({500, 700});
        EXPECT_NEAR(color.GetRed() + color.GetBlue(), 255, 2);
        return color.GetBlue();
    }
};

TEST_F(SceneTransitionTest, FadesInAndOutWithoutABlankFrame)
{
    EnterHall("onPush = {enter = kFadeIn}, onPop = {exit = kFadeOut}");
    Draw();
    RunLua("PushIntoTopNavLevel('w/room.lua')");
    EXPECT_EQ(Show(kDoor), kWhite);
    Step();
    EXPECT_EQ(Show(kDoor), kWhite);
    Step(6); // the empty exit transition takes the first of these
    EXPECT_NEAR(RoomShare(), 128, 2);
    Settle();
    EXPECT_EQ(Show(kDoor), kBlue);

    RunLua("PopTopNavLevel()");
    EXPECT_EQ(RoomShare(), 255);
    Step(8);
    EXPECT_NEAR(RoomShare(), 51, 2);
    Settle();
    EXPECT_EQ(Show(kDoor), kWhite);
}

TEST_F(SceneTransitionTest, ZoomsOutOfTheClickedButton)
{
    EnterHall("onPush = {enter = kZoomIn}");
    Click(kDoor);
    ASSERT_TRUE(Game().IsInputBlocked());
    EXPECT_EQ(Show(kDoor + TPoint{45, 30}), kBlue);
    EXPECT_EQ(Show(kDoor - TPoint{45, 30}), kBlue);
    EXPECT_EQ(Show(kDoor + TPoint{60, 0}), kRed);
    Step(6);
    EXPECT_EQ(Show({512, 384}), kBlue);
    EXPECT_EQ(Show({100, 700}), kRed);
    SaveScreenshot("scene_zoom");
}

TEST_F(SceneTransitionTest, TwoPlayInTurnAThirdIsDroppedAndInputWaits)
{
    EnterHall("");
    const TransitionRecord fade{"FadeOut", "transitions.lua", "TestFadeOut"};
    for (int count = 0; count < 3; ++count) {
        Game().StartTransition(fade);
    }
    Click(kDoor);
    Step(21);
    EXPECT_TRUE(Game().IsInputBlocked());
    EXPECT_EQ(OpenLevels(), "root");
    Step();
    EXPECT_FALSE(Game().IsInputBlocked());
    Click(kDoor);
    EXPECT_EQ(OpenLevels(), "root(room)");
}

TEST_F(SceneTransitionTest, ALevelThatLeavesUnseenUncoversTheScreen)
{
    EnterHall("");
    WriteLevel("w/wing.lua", "children = {{name = 'room'}}");
    Navigate("AddCondition('w/room'); PushNavLevel('w/wing.lua')");
    EXPECT_EQ(OpenLevels(), "root");
    EXPECT_TRUE(Game().GetCondition("w/wing"));
    Level().GetRootContainer().RemoveChildAt(1);
    EXPECT_EQ(Show(kDoor), kRed);
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary
