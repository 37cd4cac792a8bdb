#include "adventure/states/navigationlevel.h"
#include "adventure/states/scenefunctions.h"
#include "adventure/states/scenetransitionrequest.h"
#include "core/foundation/clock.h"
#include "core/script/script.h"
#include "framework/tweening/animator.h"
#include "tests/adventure/adventurefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::FreeNavigationLibrary::States {
namespace {

class NavigationLevelTest : public Test::AdventureFixture {
protected:
    NavigationLevelTest()
    {
        WriteLevel("w/root.lua", "children = {{name = 'hall'}}");
        for (const std::string name : {"hall", "desk", "box", "attic"}) {
            WriteLevel("w/" + name + ".lua", "ZktContainer{}, actionOnComplete = 'gDone = (gDone or 0) + 1'");
        }
    }

    /// Opens "root(hall(desk))".
    void GoToDesk()
    {
        Navigate("GameToSingleState('SwapToNavLevel', 'w/root.lua')");
        Navigate("PushIntoTopNavLevel('w/desk.lua')");
    }

    TLuaTable Table(const TString& luaText)
    {
        RunLua("gTable = " + luaText);
        return *GetWindowScript()->GetGlobalTable("gTable");
    }
};

TEST_F(NavigationLevelTest, ScriptsOpenAndCloseScenes)
{
    const struct {
        const char* call;
        const char* open;
    } cases[] = {
        {"PushIntoTopNavLevel('w/box.lua')", "root(hall(desk(box)))"},
        {"PushIntoTopNavLevel('w/missing.lua')", "root(hall(desk))"},
        {"PushAboveTopNavLevel('w/box.lua')", "root(hall(desk box))"},
        {"SwapTopNavLevel('w/box.lua')", "root(hall(box))"},
        {"SwapTopNavLevel('w/missing.lua')", "root(hall(desk))"},
        {"SwapTopNavLevelParent('w/attic.lua')", "root(attic)"},
        {"PopTopNavLevel()", "root(hall)"},
        {"PopTopNavLevel('desk')", "root(hall)"},
        {"PopTopNavLevel('box')", "root(hall(desk))"},
        {"PopTopNavLevelParent()", "root"},
        {"PushNavLevel('w/box.lua')", "root(hall(desk)) box"},
        {"PushNavLevel('w/box.lua'); PopState()", "root(hall(desk))"},
    };
    for (const auto& [call, open] : cases) {
        GoToDesk();
        Navigate(call);
        EXPECT_EQ(OpenLevels(), open) << call;
        EXPECT_TRUE(Level().IsCurrent()) << call;
        EXPECT_FALSE(Level().GetClock()->IsPaused()) << call;
        EXPECT_EQ(SceneGetChildrenName(), Level().GetScriptPath()) << call;
    }
    Game().PopAllStates();
    EXPECT_EQ(NavigationLevel::Current(), nullptr);
    EXPECT_EQ(SceneGetChildrenName(), "StateMainMenu");
}

TEST_F(NavigationLevelTest, ALevelOnTheGamesStackPopsItselfToo)
{
    GoToDesk();
    WriteLevel("w/dialog.lua", "ZktContainer{}, config = {transitions = {onPop = {enter = kFadeOut}}}");
    Navigate("PushNavLevel('w/dialog.lua')");
    Navigate("PopTopNavLevel('desk')");
    EXPECT_EQ(OpenLevels(), "root(hall(desk)) dialog");

    RunLua("PopTopNavLevel('dialog')");
    EXPECT_EQ(OpenLevels(), "root(hall(desk))");
    EXPECT_EQ(NavigationLevel::Current(), nullptr);
    EXPECT_TRUE(Game().IsInputBlocked());
    Settle();
    EXPECT_TRUE(Level().IsCurrent());
    EXPECT_EQ(Level().GetSceneName(), "desk");
}

TEST_F(NavigationLevelTest, ASecondPopDuringTheTransitionIsIgnored)
{
    GoToDesk();
    Navigate("PushAboveTopNavLevel('w/box.lua')");
    Navigate("PopTopNavLevel(); PopTopNavLevel()");
    EXPECT_EQ(OpenLevels(), "root(hall(desk))");
}

TEST_F(NavigationLevelTest, OpensUnfinishedChildrenAndFinishesWithTheLast)
{
    WriteLevel("w/root.lua", "children = {{name = 'wing'}}");
    WriteLevel("w/wing.lua", "children = {{name = 'hall'}, {name = 'desk'}, {name = 'forceLoad:attic'}}");
    Navigate("AddCondition('w/desk'); AddCondition('w/attic'); PushNavLevel('w/root.lua')");
    EXPECT_EQ(OpenLevels(), "root(wing(hall attic))");
    EXPECT_EQ(Game().GetStateMachine().GetStatesOfKind<NavigationLevel>()[0]->GetSceneCondition(), "w/attic");

    Navigate("InformParentImDone()");
    EXPECT_EQ(OpenLevels(), "root(wing(hall))");
    EXPECT_FALSE(Game().GetCondition("w/wing"));
    Navigate("InformParentImDone()");
    EXPECT_EQ(OpenLevels(), "");
    EXPECT_TRUE(Game().GetCondition("w/wing"));
    EXPECT_TRUE(Game().GetCondition("w/root"));

    // A child that is not there is not waited for.
    WriteLevel("w/ruin.lua", "children = {{name = 'gone'}}");
    Navigate("PushNavLevel('w/ruin.lua')");
    EXPECT_EQ(OpenLevels(), "");
    EXPECT_TRUE(Game().GetCondition("w/ruin"));
    WriteLevel("w/cellar.lua", "ZktContainer{}, children = {{name = 'gone'}}");
    Navigate("PushNavLevel('w/cellar.lua')");
    EXPECT_EQ(OpenLevels(), "cellar");
    EXPECT_FALSE(Level().GetClock()->IsPaused());
}

TEST_F(NavigationLevelTest, TheCompletionActionRunsOnceAfterItsDelayAndOnlyOnTop)
{
    GoToDesk();
    Level().CheckCompleted();
    EXPECT_FALSE(Level().IsCompletionRequested());

    Game().AddCondition("w/desk");
    for (int count = 0; count < 2; ++count) {
        Level().CheckCompleted();
        StepTime(250);
    }
    Navigate("PushIntoTopNavLevel('w/box.lua')");
    StepTime(1000);
    EXPECT_EQ(Evaluate("gDone"), "nil");
    Navigate("PopTopNavLevel()");
    StepTime(1000);
    EXPECT_EQ(Evaluate("gDone"), "1");

    const size_t taskCount = TPlatform::Instance()->GetTaskList().GetCount();
    Level().ScheduleKill();
    Navigate("PopTopNavLevel()");
    EXPECT_EQ(Evaluate("gDone"), "1");
    EXPECT_LE(TPlatform::Instance()->GetTaskList().GetCount(), taskCount);
}

TEST_F(NavigationLevelTest, AnAnimationMayCloseEveryLevel)
{
    GoToDesk();
    const Core::ObjectRef desk(Level());
    const auto table =
        Table("{autoPlay = true, keyframes = {{}, {index = 4}},"
              "commands = {[2] = function() GameToSingleState('SwapToNavLevel', 'w/attic.lua') end}}");
    Level().PlayAnimation("leave", table, nullptr, true)->PlayFromStart();
    Settle();
    EXPECT_EQ(OpenLevels(), "attic");
    EXPECT_FALSE(desk);
}

TEST_F(NavigationLevelTest, OnlyAnimationsWithTheSceneActionRemoveThemselves)
{
    GoToDesk();
    const auto table = Table("{keyframes = {{}, {index = 2}}}");
    EXPECT_EQ(Level().PlayAnimation("", table, nullptr, true), nullptr);
    EXPECT_EQ(Level().PlayAnimation("none", {}, nullptr, true), nullptr);
    Level().PlayAnimation("stays", table, nullptr, true)->PlayFromStart();
    Level().PlayAnimation("stays", table, nullptr, false)->PlayFromStart();
    Level().PlayAnimation("goes", table, nullptr, true)->PlayFromStart();
    Step(2);
    EXPECT_EQ(Level().GetAnimationCount(), 2);
    Step(2);
    EXPECT_FALSE(Level().StopAnimation("goes"));
    EXPECT_TRUE(Level().StopAnimation("stays"));
}

TEST_F(NavigationLevelTest, APictureTravelsAlongTheFittedPath)
{
    GoToDesk();
    const auto makeRequest = [](const TLuaTable& animation) {
        SceneTransitionRequest request;
        request.texture = TF50::Test::MakeTexture(2, 2, TColor32(0xFFFFFFFF));
        request.animation = animation;
        request.fitPath = true;
        request.position = {10, 20};
        request.startPoint = {100, 200};
        request.endPoint = {300, 400};
        request.firstShiftedFrame = 3;
        request.lastShiftedFrame = 9;
        return request;
    };
    EXPECT_FALSE(Level().PlaySceneTransition(makeRequest({})));
    EXPECT_EQ(Level().GetRootContainer().GetNumChildren(), 1);

    ASSERT_TRUE(Level().PlaySceneTransition(
        makeRequest(Table("{keyframes = {{}, {index = 1, label = 'halfway'}, {index = 2, label = 'ending'}, "
                          "{index = 3, x = 5}}}"))));
    const Core::DisplayObject& holder = *Level().GetRootContainer().GetChildAt(1);
    for (const TVec2 expected : {TVec2{10, 20}, {100, 200}, {300, 400}, {305, 400}}) {
        EXPECT_EQ(holder.GetPosition(), expected);
        Step();
    }
    EXPECT_EQ(Level().GetAnimationCount(), 0);
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary::States
