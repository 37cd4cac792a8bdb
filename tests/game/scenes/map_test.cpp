#include "framework/display/bitmap.h"
#include "game/scenes/map/mapplace.h"
#include "tests/support/quillmerefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::Test {
namespace {

using Nuvra::Maps::MapPlace;

class MapTest : public QuillmereFixture {
protected:
    static constexpr TPoint kHall{100, 100};
    static constexpr TPoint kTower{300, 100};

    MapTest() : QuillmereFixture(Launch::Later)
    {
        WriteAsset("test/root.lua",
                   R"(MakeState{ type = "NavigationLevel", children = { { name = "hall" } } })");
        for (const char* scene : {"test/hall.lua", "test/tower.lua"}) {
            WriteAsset(scene, R"(MakeState{ type = "Scene", ZktContainer{ name = "MainContainer" } })");
        }
        WriteAsset("hints/hints_level_1.lua", R"(hints = { { condition = "rung", stage = "tower" } })");
        WriteAsset("maps/town.lua", R"(MakeState{ type = "NuvraMap", startPage = "maps/page.lua",
            playerMarker = "maps/spot", hintAvailableMarker = "maps/spot",
            ZktContainer{ name = "MainContainer" }, ZktContainer{ name = "UIContainer" } })");
        WriteAsset("maps/page.lua", R"(
            local function Place(name, x, conditions)
                return MapPlace{ name = name, stageName = name, stage = "test/" .. name .. ".lua",
                    transformMatrix = { x = x, y = 100 }, conditions = conditions, here_x = 7, hint_x = 9,
                    texture_locked = "maps/spot", texture_unlocked = "maps/spot", ZktContainer{ name = "hintBox" } }
            end
            MakeDisplayHierarchy{ Place("hall", 100), Place("tower", 300, { "door", "stairs" }) })");
        Start();
        TF50::Test::WritePng("maps/spot.png", 40, 40, TColor32(0xFFFFFFFF));
        ReachMainMenu();
        OpenLevel("test/root.lua");
        WaitForState("hall");
    }

    void OpenMap()
    {
        RunLua("SetCurrentMap('town.lua'); LoadMap()");
        WaitForState("town");
    }
};

TEST_F(MapTest, MarksThePlayerAndTheHint)
{
    OpenMap();
    ASSERT_EQ(Find<MapPlace>("hall").GetNumChildren(), 2);
    EXPECT_EQ(Find<MapPlace>("hall").GetChildAt(1)->GetPosition().x, 7);
    ASSERT_EQ(Find<MapPlace>("tower").GetNumChildren(), 2);
    EXPECT_EQ(Find<MapPlace>("tower").GetChildAt(1)->GetPosition().x, 9);
}

TEST_F(MapTest, TravelsOnlyToAPlaceWhoseConditionsAllHold)
{
    Game().AddCondition("door");
    OpenMap();
    Click(kTower);
    Settle();
    EXPECT_TRUE(IsInState("town"));
    EXPECT_TRUE(IsShown("hintBox"));

    Game().AddCondition("stairs");
    RunLua("LoadMapPage('maps/page.lua')");
    Step(2);
    Click(kTower);
    WaitForState("tower");
    RunLua("LoadMapPage('maps/page.lua')");
    EXPECT_FALSE(TryFind("hall"));
}

TEST_F(MapTest, AHintBoxGoesWithThePointerAndWithItsPage)
{
    OpenMap();
    const auto& overlay = Find<Core::DisplayObjectContainer>("UIContainer");
    MouseMove(kHall);
    EXPECT_EQ(overlay.GetNumChildren(), 1);
    MouseMove({5, 5});
    EXPECT_EQ(overlay.GetNumChildren(), 0);

    MouseMove(kTower);
    RunLua("LoadMapPage('maps/page.lua')");
    Step(3);
    EXPECT_EQ(overlay.GetNumChildren(), 0);
    EXPECT_EQ(Find<Core::DisplayObjectContainer>("MainContainer").GetNumChildren(), 2);
}

} // namespace
} // namespace ZKT::Test
