#include "adventure/navigationgame.h"
#include "adventure/textfunctions.h"
#include "core/foundation/clock.h"
#include "core/render/textures/texture.h"
#include "tests/adventure/adventurefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

using NavigationGameTest = Test::AdventureFixture;

TEST(TextFunctions, CutAtTheLastSeparator)
{
    EXPECT_EQ(TextBeforeLast("a/é/c", '/', false), "a/é/");
    EXPECT_EQ(TextBeforeLast("a/é/c", '/', true), "a/é");
    EXPECT_EQ(TextBeforeLast("abc", '/', false), "");
    EXPECT_EQ(TextAfterLast("abc", '/'), "abc");
    EXPECT_EQ(SceneNameFromScript("a.lua/hall.lua?x"), "hall");
    EXPECT_EQ(SplitItemCondition("_zkt_tool_@lamp").name, "lamp");
    EXPECT_TRUE(SplitItemCondition("_zkt_tool_@lamp").IsItemOrTool());
    EXPECT_FALSE(SplitItemCondition("lamp").IsItemOrTool());
    EXPECT_FALSE(SplitItemCondition("_CONDITION_ERASED_@_zkt_item_@key").IsItemOrTool());
}

TEST_F(NavigationGameTest, NamesAreNeverReadAsScript)
{
    const std::string path = "w/a\"); gHacked = (\"b.lua";
    WriteLevel(path);
    Game().PushNavLevel(path);
    Game().GameToSingleState("SwapToNavLevel", path);
    EXPECT_TRUE(Level().PushScene(path, false));
    EXPECT_EQ(Level().GetScriptPath(), path);
    EXPECT_EQ(Game().GetStateMachine().GetStates().size(), 1u);
    EXPECT_EQ(Evaluate("gHacked"), "nil");
}

TEST_F(NavigationGameTest, ABrokenLevelScriptLeavesTheStackAlone)
{
    WriteLevel("w/root.lua");
    WriteAsset("w/bad.lua", "error('no level')");
    Navigate("PushNavLevel('w/root.lua')");
    Navigate("PushNavLevel('w/bad.lua'); SwapToNavLevel('w/missing.lua'); PushIntoTopNavLevel('w/bad.lua')");
    EXPECT_EQ(OpenLevels(), "root");
    EXPECT_TRUE(LogContains("no level"));
}

TEST_F(NavigationGameTest, ReopensTheRecordedScenesAfterARestart)
{
    WriteLevel("w/root.lua", "children = {{name = 'hall'}}");
    WriteLevel("w/hall.lua", "ZktContainer{}");
    WriteLevel("w/desk.lua", "ZktContainer{}");
    WriteLevel("w/box.lua", "ZktContainer{}, actionOnComplete = 'gCompleted = true',"
                            "config = {transitions = {onPush = {enter = kFadeIn}}}");
    WriteLevel("w/note.lua", "ZktContainer{}, allowInNavigationGraph = false");
    Navigate("RecoverLastGame('w/root.lua')");
    EXPECT_EQ(OpenLevels(), "root(hall)");
    Navigate("PushIntoTopNavLevel('w/desk.lua')");
    Navigate("PushAboveTopNavLevel('w/box.lua')");
    Navigate("PushIntoTopNavLevel('w/note.lua')");
    Navigate("PushIntoTopNavLevel('w/desk.lua'); AddCondition('w/box')");
    const NavigationRecord saved = Progress().tree;

    ASSERT_TRUE(Restart());
    RunLua("RecoverLastGame('w/root.lua')");
    EXPECT_TRUE(Game().IsRecovering());
    Step(2);
    EXPECT_FALSE(Game().IsRecovering());
    EXPECT_FALSE(Game().IsInputBlocked());
    EXPECT_EQ(OpenLevels(), "root(hall(desk box))");
    EXPECT_EQ(Progress().tree, saved);
    StepTime(400);
    EXPECT_EQ(Evaluate("gCompleted"), "true");

    Navigate("PopTopNavLevel()");
    EXPECT_EQ(Progress().tree[2].path, "w/desk.lua");
    EXPECT_EQ(Progress().tree[3].path, "");
}

TEST_F(NavigationGameTest, RecoveryGoesOnPastASceneThatIsGone)
{
    WriteLevel("w/root.lua");
    WriteLevel("w/hall.lua");
    Progress().tree = {
        {{0, "w/root.lua", {}}, {1, "w/gone.lua", {}}, {2, "w/hall.lua", {}}, {1, "w/hall.lua", {}}}};
    Navigate("RecoverLastGame('w/root.lua')");
    EXPECT_EQ(OpenLevels(), "root(hall)");
}

TEST_F(NavigationGameTest, ALevelWhoseRecordedScenesAreAllGoneRunsOn)
{
    WriteLevel("w/root.lua");
    Progress().tree = {{{0, "w/root.lua", {}}, {1, "w/gone.lua", {}}}};
    Navigate("RecoverLastGame('w/root.lua')");
    EXPECT_EQ(OpenLevels(), "root");
    EXPECT_FALSE(Level().GetClock()->IsPaused());
}

TEST_F(NavigationGameTest, RecordsFifteenLevelsAndOnlyUnderARoot)
{
    WriteLevel("w/root.lua", "ZktContainer{}");
    WriteLevel("w/hall.lua", "ZktContainer{}");
    Navigate("PushNavLevel('w/hall.lua')");
    EXPECT_EQ(Progress().tree[0].path, "");

    Navigate("SwapToNavLevel('w/root.lua')");
    for (size_t count = 0; count < kMaxRecordedNodes + 1; ++count) {
        Level().PushScene("w/hall.lua", false);
    }
    EXPECT_EQ(Progress().tree.back(), (NavigationTreeNode{14, "w/hall.lua", {}}));
}

TEST_F(NavigationGameTest, ScriptsAddressTheInteractiveObjectsOfTheTopScene)
{
    WriteLevel("w/root.lua", "ZktContainer{name = 'door'}, children = {{name = 'hall'}}");
    WriteLevel("w/hall.lua", "ZktContainer{name = 'door'}, ZktBitmap{name = 'rug'}");
    Navigate("PushNavLevel('w/root.lua')");
    Game().SetVisibleDisplayObject("door", false);
    Game().SetVisibleDisplayObject("rug", false);
    EXPECT_TRUE(Find("door").IsVisible());
    EXPECT_FALSE(Level().GetRootContainer().FindChildByName("door")->IsVisible());
    EXPECT_TRUE(Level().GetRootContainer().FindChildByName("rug")->IsVisible());
}

TEST_F(NavigationGameTest, KeepsOneFolderAndTheCommonOnesLoaded)
{
    WriteAsset("level/common/common_folders_preload.lua", "common_folders = {'ui', ''}");
    for (const char* name : {"ui/bar.png", "hall/rug.png", "attic/web.png"}) {
        TF50::Test::WritePng(name, 2, 2, TColor32(0xFFFFFFFF));
    }
    ASSERT_TRUE(Restart());
    RunLua("PreLoadingFolder('hall')");
    Step();
    const std::weak_ptr bar = Game().GetTexture("ui/bar");
    const std::weak_ptr rug = Game().GetTexture("hall/rug");
    EXPECT_FALSE(rug.expired());

    RunLua("PreLoadingFolder('attic')");
    Step();
    EXPECT_TRUE(rug.expired());
    EXPECT_FALSE(bar.expired());
    EXPECT_TRUE(TTexture::Find("attic/web"));
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary
