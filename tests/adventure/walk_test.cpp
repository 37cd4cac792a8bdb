#include "adventure/interactions/lanterntool.h"
#include "tests/adventure/levelfixture.h"

namespace ZKT::Test {
namespace {

/// A hall with a door and a well. A shed opens inside it, and a chest inside the shed.
class AdventureWalk : public LevelFixture {
protected:
    AdventureWalk()
    {
        WriteLevel("w/root.lua", "children = {{name = 'hall'}}");
        WriteScene("hall", "onPush = {enter = kFadeIn}", R"lua(
            Layers({Thing("door_1", 500, 300), Thing("door_2", 560, 300), Thing("well_1", 700, 300)},
                   {Button("in", 900, "PushIntoTopNavLevel('w/shed.lua')"), Thing("tool_phcmra_button", 700, 600),
                    Thing("tool_lantern_button", 800, 600), Thing("mgnf_lens_1_button", 900, 600)}),
            RegisterConditions = {Use("key", "door_1"), Use("rod", "well_1"),
                {type = "photo", assets = "well", sLuaCommand = "gPhotos = (gPhotos or 0) + 1"}})lua");
        WriteScene("shed", "onPush = {enter = kZoomIn}, onPop = {exit = kFadeOut}", R"lua(
            Layers({}, {Button("in", 900, "PushIntoTopNavLevel('w/chest.lua')"), Button("out", 50, "PopTopNavLevel()")}),
            AvailableItems = "w/things.xml", enabledAvailableItems = {"key", "stick", "hook"},
            RegisterConditions = {{type = "mixedItem", name = "rod", itemType = "_zkt_item_",
                                   itemComponent1 = "stick", itemComponent2 = "hook"}})lua");
        WriteScene("chest", "onPush = {enter = kFadeIn}, onPop = {exit = kFadeOut}", R"lua(
            Layers({}, {Button("out", 50, "PopTopNavLevel()")}),
            AvailableItems = "w/tools.xml", enabledAvailableItems = {"tool_phcmra", "tool_lantern", "mgnf_lens_1"},
            available_timed_events = {{type = "timed_pop_up", name = "moth", lua_command = "AddCondition('moth')",
                                       event_time_in_miliseconds_before_action = 2000}})lua");
    }

    void WriteScene(const std::string& name, const std::string& transitions, const std::string& fields) const
    {
        WriteLevel("w/" + name + ".lua", "config = {transitions = {" + transitions + "}}, " + fields,
                   "PlayableLevel");
    }

    void Continue()
    {
        RunLua(R"(function Button(name, x, command)
            return TestButton("thing", {name = name, transformMatrix = {x = x, y = 450}, command = loadstring(command)})
        end)");
        Navigate("RecoverLastGame('w/root.lua')");
    }

    void Go(const TString& button)
    {
        ClickInScene(button);
        EXPECT_TRUE(StepUntil([&] { return Game().IsInputBlocked(); }, 100)) << "no transition";
        Settle();
    }

    void FetchEverything()
    {
        Go("in");
        for (const TString name : {"key", "stick", "hook"}) {
            ClickInScene(name);
        }
        EXPECT_EQ(Inventory(), "key stick hook ");
        ClickInInventory("hook");
        ClickInInventory("stick");
        EXPECT_EQ(Inventory(), "key rod ");

        Go("in");
        EXPECT_EQ(OpenLevels(), "root(hall(shed(chest)))");
        for (const TString name : {"tool_phcmra", "tool_lantern", "mgnf_lens_1"}) {
            ClickInScene(name);
        }
        EXPECT_EQ(Playable().TakeTrace(), "5 5 5 4 ");
        EXPECT_FALSE(Holds("moth"));
        StepTime(3000);
        EXPECT_TRUE(Holds("moth"));
        Go("out");
        Go("out");
    }

    void UseTheTools()
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            ClickInScene("tool_phcmra_button");
            Click(300, 400);
        }
        EXPECT_EQ(Evaluate("gPhotos"), "1");
        EXPECT_TRUE(Holds("_CAMERA_PHOTO_@well"));

        ClickInScene("tool_lantern_button");
        EXPECT_EQ(Playable().GetSelectedItem(), Manager().GetLantern());
        Click(300, 400);

        // The well reaches 20 pixels from its centre, and in the lens 40.
        ClickInScene("mgnf_lens_1_button");
        MouseMove({700, 300});
        Step();
        Draw();
        SaveScreenshot("adventure-magnifier");
        EXPECT_EQ(Pixel(735, 335), kThingColor);
        EXPECT_EQ(Pixel(745, 335), kWallColor);
        Click(300, 400);
        Draw();
        EXPECT_EQ(Pixel(735, 335), kWallColor);
        EXPECT_EQ(Playable().GetHand()->GetNumChildren(), 0);
    }
};

TEST_F(AdventureWalk, PlaysByClicksAndGoesOnAfterARestart)
{
    Continue();
    FetchEverything();
    ASSERT_EQ(OpenLevels(), "root(hall)");
    UseTheTools();

    ClickInInventory("key");
    ClickInScene("door_1");
    EXPECT_TRUE(Holds("w/hall@door_1"));
    EXPECT_EQ(Inventory(), "rod ");
    Go("in");

    RestartGame();
    Continue();
    EXPECT_EQ(OpenLevels(), "root(hall(shed))");
    EXPECT_EQ(Inventory(), "rod ");
    EXPECT_FALSE(Playable().AnyAvailableItemVisible());
    Go("out");
    EXPECT_FALSE(InScene("door_1").IsVisible());
    EXPECT_TRUE(InScene("door_2").IsVisible());
    EXPECT_NE(Manager().GetMagnifier(), nullptr);
    ClickInInventory("rod");
    ClickInScene("well_1");
    EXPECT_TRUE(Manager().AllItemUsesDone());
    EXPECT_FALSE(Playable().HasPendingTwoAssetsInteractions());
    EXPECT_EQ(Inventory(), "");
}

} // namespace
} // namespace ZKT::Test
