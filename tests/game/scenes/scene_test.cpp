#include "adventure/inventory/uiitems.h"
#include "framework/display/descendants.h"
#include "framework/display/movieclip.h"
#include "framework/display/text.h"
#include "framework/wndgame.h"
#include "game/hud/statusbar.h"
#include "game/scenes/graphwalker.h"
#include "game/scenes/namedtransition.h"
#include "tests/game/scenes/scenefixture.h"

#include <optional>
#include <vector>

namespace ZKT::Test {
namespace {

using Nuvra::CursorId;

class SceneTest : public SceneFixture {
protected:
    SceneTest()
    {
        WriteScene("yard", R"(Scenes.Place{
                Scenes.PickUp{ item = "key" },
                Scenes.PickUp{ item = "matches" },
                Scenes.Exit{ to = "shed", area = { 800, 300, 100, 100 }, direction = "right" },
            })",
                   {{Kind::Item, "key", {100, 200}}, {Kind::Item, "matches", {300, 200}}});
        WriteScene("shed", R"(Scenes.Place{
                back = "yard",
                Scenes.Use{ target = "chest", item = "key" },
                Scenes.PickUp{ item = "crank", when = { Progress.Changed("level/trial/shed", "chest") } },
            })",
                   {{Kind::Target, "chest_1", {400, 300}},
                    {Kind::Picture, "chest_after", {400, 300}},
                    {Kind::Item, "crank", {500, 300}}});
    }

    static size_t CountObjects()
    {
        return Core::GetDescendantsOfKind<Core::DisplayObject>(Scene().GetRootContainer()).size();
    }
};

TEST_F(SceneTest, AnItemIsPickedUpCarriedToAnotherPlaceAndUsedThere)
{
    Visit("yard");
    ClickOn("key");
    EXPECT_TRUE(Owns("key"));
    ClickOn("shed");
    WaitForState("shed");
    EXPECT_FALSE(IsShown("chest_after"));
    EXPECT_FALSE(Scene().AnyAvailableItemVisible());

    UseOn("key", "chest_1");
    StepTime(300);
    EXPECT_FALSE(Owns("key"));
    EXPECT_FALSE(IsShown("chest_1"));
    EXPECT_TRUE(IsShown("chest_after"));
    EXPECT_TRUE(Scene().AnyAvailableItemVisible());

    RestartAndContinue();
    ASSERT_TRUE(IsInState("shed"));
    EXPECT_TRUE(Scene().GetTargets().IsEmpty());
    Click(530, 330);
    EXPECT_TRUE(Owns("crank"));
    ClickOn("backButton");
    WaitForState("yard");
}

TEST_F(SceneTest, ItemsCombineAndTheResultWorksInTheSameScene)
{
    WriteScene("boat", R"(Scenes.Place{ Scenes.Use{ target = "rowlock", item = "oar" } })",
               {{Kind::Target, "rowlock_1", {400, 300}}});
    Give("oar_blade");
    Give("oar_shaft");
    Visit("boat");
    UseOn("oar_blade", "oar_shaft");
    ASSERT_TRUE(Owns("oar"));
    StepTime(500);
    UseOn("oar", "rowlock_1");
    EXPECT_TRUE(Holds("level/trial/boat@rowlock_1"));
}

TEST_F(SceneTest, FindsFlyToTheInventoryWhichGlowsFromTheSecondOn)
{
    Visit("yard");
    Click(130, 230);
    EXPECT_TRUE(Scene().IsAnyAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return !Scene().IsAnyAnimationPlaying(); }));
    EXPECT_FALSE(IsShown("item_panel_glow"));
    const size_t atRest = CountObjects();

    Click(330, 230);
    ASSERT_TRUE(StepUntil([] { return IsShown("item_panel_glow"); }, 3000));
    ASSERT_TRUE(StepUntil([] { return !IsShown("item_panel_glow"); }, 3000));
    EXPECT_EQ(CountObjects(), atRest);
}

TEST_F(SceneTest, APhotoSetsOffATriggerOnlyOnce)
{
    WriteScene("hall", R"lua(Scenes.Place{
        Scenes.Photo{ subject = "tower" },
        Scenes.Trigger{ when = { Progress.Photographed("tower") }, once = "admired",
                        run = function() gRuns = (gRuns or 0) + 1 end },
    })lua");
    Game().AddCondition("_zkt_tool_@tool_phcmra");
    Visit("hall");
    StepTime(200);
    EXPECT_EQ(Evaluate("gRuns"), "nil");
    ClickOn("tool_phcmra");
    MouseMove({500, 300});
    Step();
    Click(500, 300);
    StepTime(200);
    EXPECT_EQ(Evaluate("gRuns"), "1");
    Visit("hall");
    StepTime(200);
    EXPECT_EQ(Evaluate("gRuns"), "1");
}

TEST_F(SceneTest, TheCursorShowsWhatIsUnderIt)
{
    Visit("yard");
    const struct {
        TPoint point;
        CursorId cursor;
    } cases[] = {{{130, 230}, CursorId::HandItem},
                 {kNowhere, CursorId::Normal},
                 {{850, 350}, CursorId::Right},
                 {kNowhere, CursorId::Normal}};
    for (const auto& [point, cursor] : cases) {
        MouseMove(point);
        Step(3);
        EXPECT_EQ(Game().GetCurrentCursorId(), cursor) << point.x;
    }
    Click(130, 230);
    EXPECT_EQ(Game().GetCurrentCursorId(), CursorId::Normal);
}

// What a use or a put-back leaves under a pointer that stays where it is shows in the cursor at once.
TEST_F(SceneTest, TheCursorFollowsAUseWithoutTheMouseMoving)
{
    WriteScene("gate", R"(Scenes.Place{
            Scenes.Use{ target = "gate", item = "key" },
            Scenes.Use{ target = "lamp", item = "matches" },
            Scenes.Exit{ to = "yard", area = { 350, 250, 100, 100 }, direction = "right",
                         when = { Progress.Changed("level/trial/gate", "gate") } },
        })",
               {{Kind::Target, "gate_1", {400, 300}}, {Kind::Target, "lamp_1", {100, 300}}});
    Give("key");
    Give("matches");
    Visit("gate");
    const TPoint gate = PointOn(Find("gate_1"));

    ClickOn(*Game().GetItemsBar().GetItemBox().FindChildByName("matches"));
    MouseMove(gate);
    Step(3);
    EXPECT_EQ(Game().GetCurrentCursorId(), CursorId::CallToAction);
    // The matches do not fit: they go back, and the gate is still there.
    Click(gate);
    Step(3);
    EXPECT_FALSE(Scene().GetSelectedItem());
    EXPECT_EQ(Game().GetCurrentCursorId(), CursorId::CallToAction);

    // Lit, the lamp is nothing to click on any more.
    UseOn("matches", "lamp_1");
    Step(3);
    EXPECT_FALSE(Owns("matches"));
    EXPECT_EQ(Game().GetCurrentCursorId(), CursorId::Normal);

    UseOn("key", "gate_1");
    Step(3);
    EXPECT_FALSE(Owns("key"));
    EXPECT_EQ(Game().GetCurrentCursorId(), CursorId::Right);
    ClickOn("yard");
    WaitForState("yard");
}

TEST_F(SceneTest, AnItemsNameShowsUnderThePointerAlsoAfterItWasHeld)
{
    Give("key");
    Visit("shed");
    const Core::Text& label = *Scene().GetItemNameLabel();
    const TPoint slot = PointOn(Find("key"));
    for (int round = 0; round < 2; ++round) {
        MouseMove(slot);
        Step();
        EXPECT_TRUE(label.IsVisibleInHierarchy());
        EXPECT_EQ(label.GetLabel(), "Key");
        Click(slot);
        Click(700, 500);
        EXPECT_FALSE(label.IsVisibleInHierarchy());
    }
}

TEST_F(SceneTest, AnItemsNameGoesWhenThePointerLeavesTheInventoryInOneMove)
{
    Give("key");
    Visit("shed");
    MouseMove(PointOn(Find("key")));
    Step();
    ASSERT_TRUE(IsShown("ItemNamePlate"));
    // High over the place, where the name is no longer looked after.
    MouseMove({700, 100});
    Step();
    EXPECT_FALSE(Scene().GetItemNameLabel()->IsVisibleInHierarchy());
    EXPECT_FALSE(IsShown("ItemNamePlate"));
}

/// The smallest rectangle around the pixels in which the two pictures differ.
TRect Differences(const Image& first, const Image& second)
{
    std::optional<TRect> found;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            if (first.View().At(x, y) != second.View().At(x, y)) {
                const TRect pixel = TRect::FromSize({x, y}, 1, 1);
                found = found.value_or(pixel).Union(pixel);
            }
        }
    }
    return found.value_or(TRect());
}

TEST_F(SceneTest, AnItemsNameStandsOnAPlateAboveItWideEnoughForTheName)
{
    Give("key");
    Give("matches");
    Visit("shed");
    // Low enough for the name to go when the pointer leaves the inventory.
    const TPoint offTheBar{700, 500};
    std::vector<int> widths;
    for (const TString name : {"key", "matches"}) {
        const Core::DisplayObject& item = Find(name);
        MouseMove(offTheBar);
        Step();
        Draw();
        const Image without = Screenshot();
        MouseMove(PointOn(item));
        Step();
        Draw();
        const TRect shown = Differences(without, Screenshot());

        ASSERT_TRUE(IsShown("ItemNamePlate")) << name.Str();
        const TRect plate = Find("ItemNamePlate").GetGlobalBounds();
        const TRect below = item.GetGlobalBounds();
        EXPECT_FALSE(shown.IsEmpty()) << name.Str();
        EXPECT_FALSE(shown.Overlaps(below)) << name.Str();
        EXPECT_EQ(shown.Union(plate), plate) << name.Str();
        EXPECT_NEAR(plate.Centre().x, below.Centre().x, 1) << name.Str();
        EXPECT_LE(below.top - plate.bottom, 8) << name.Str();
        widths.push_back(plate.Width());
    }
    EXPECT_LT(widths[0], widths[1]);
}

TEST_F(SceneTest, AHintFliesToItsButtonOrBecomesAThought)
{
    WriteAsset("hints/hints_level_1.lua", R"(hints = {
        { stage = "yard", hintName = "matches", condition = "first" },
        { stage = "yard", hintName = "", tooltip = "random_click_event", condition = "second" },
    })");
    RunLua("LoadUserData()");
    Visit("yard");
    ClickHintBottle();
    StepTime(1300);
    EXPECT_EQ(Find("MultiItemSceneHintContainer-NO-CHANGES-ALLOWED").GetGlobalPosition(), TVec2(330, 230));

    ASSERT_TRUE(StepUntil([] { return !Scene().IsAnyAnimationPlaying(); }));
    const size_t atRest = CountObjects();
    for (int hint = 0; hint < 50; ++hint) {
        Scene().ShowHintEffect();
        Step(hint % 3 * 5);
    }
    StepTime(3000);
    EXPECT_EQ(CountObjects(), atRest);

    Game().AddCondition("first");
    Scene().ShowHintEffect();
    EXPECT_FALSE(Scene().IsAnyAnimationPlaying());
    const TString tooltip = Thought();
    EXPECT_FALSE(tooltip.IsEmpty());
    Game().AddCondition("second");
    Scene().ShowHintEffect();
    EXPECT_NE(Thought(), tooltip);
}

TEST_F(SceneTest, AHintWithNeitherATargetHereNorATooltipSaysThereIsNoHint)
{
    WriteAsset("hints/hints_level_1.lua",
               R"(hints = { { stage = "yard", hintName = "elsewhere", condition = "x" } })");
    RunLua("LoadUserData()");
    Visit("yard");
    Scene().ShowHintEffect();
    // A thought without a text would also leave a missing string in the log, which fails the test.
    EXPECT_FALSE(Thought().IsEmpty());
}

TEST_F(SceneTest, HintsRunOutWithTheListedConditions)
{
    WriteScene("hall", R"(Scenes.Place{ availableHints = { "lit", erasable = "carried" } })");
    Visit("hall");
    Game().AddCondition("lit");
    EXPECT_TRUE(Scene().AreHintsAvailable());
    Game().AddCondition("carried");
    Game().EraseCondition("carried");
    EXPECT_FALSE(Scene().AreHintsAvailable());
    ClickHintBottle();
    EXPECT_FALSE(Thought().IsEmpty());
}

TEST_F(SceneTest, MusicAndAmbienceCarryOnUntilReplacedOrKilled)
{
    WriteScene("shore", R"(Scenes.Place{ ambient = "audio/ambience/clockwork.ogg,,audio/ambience/wind.ogg,)"
                        R"(audio/ambience/water.ogg" })");
    WriteScene("quiet", R"(Scenes.Place{ music = "kill" })");
    Visit("shore");
    EXPECT_TRUE(Sounds().Contains("explore") && Sounds().Contains("wind") && Sounds().Contains("water"));
    EXPECT_FALSE(Sounds().Contains("clockwork"));

    RunLua("Scenes.GoTo('level/trial/quiet')");
    WaitForState("quiet");
    EXPECT_FALSE(Sounds().Contains("explore"));
    EXPECT_TRUE(Sounds().Contains("wind"));
    RunLua("KillAllSounds(); PlayMusic('audio/music/explore.ogg')");
    Step(4);
    EXPECT_TRUE(Sounds().Contains("explore"));
    EXPECT_FALSE(Sounds().Contains("wind"));
}

TEST_F(SceneTest, TheInstructionsLeaveWithTheirScene)
{
    WriteScene("lesson", R"(Scenes.Place{ instructions = "object_key", back = "yard" })");
    // Without a format for its text the banner is not shown, but the scene keeps the content box shut all the
    // same.
    for (const bool formatted : {true, false}) {
        if (!formatted) {
            WriteAsset("level/stages/instructions_config.lua", "InstructionsTextFormat = nil");
        }
        Visit("lesson");
        EXPECT_EQ(IsShown("InstructionsMask"), formatted);
        EXPECT_FALSE(Game().GetStatusBar()->GetContentBox()->IsEnabled()) << formatted;
        ClickOn("backButton");
        WaitForState("yard");
        EXPECT_FALSE(TryFind("InstructionsMask"));
        EXPECT_TRUE(Game().GetStatusBar()->GetContentBox()->IsEnabled()) << formatted;
    }
}

TEST_F(SceneTest, ScriptFunctionsOfAClosedSceneActOnTheCurrentOne)
{
    WriteScene("aside", R"(Scenes.CloseUp{})");
    Visit("yard");
    RunLua("PushIntoTopNavLevel('level/trial/aside.lua')");
    WaitForState("aside");
    ClickOn("btn_close");
    WaitForState("yard");
    RunLua("EnableAvailableMultiItem(); SetEnableNavigation(false)");
    EXPECT_FALSE(Scene().GetMainContainer()->IsEnabled());

    RunLua("GoToMainMenu()");
    WaitForState("mainmenu");
    RunLua("SetEnableNavigation(true); CheckCallToActions()");
    EXPECT_EQ(Game().GetStatusBar()->GetParent(), &Game().GetHudContainer());
}

TEST_F(SceneTest, CompletionWaitsForItemsUnlessForced)
{
    WriteScene("hall",
               R"lua(Scenes.Place{ actionOnComplete = "gClosed = true", Scenes.PickUp{ item = "key" } })lua",
               {{Kind::Item, "key", {100, 200}}});
    Visit("hall");
    Scene().CompleteScene();
    Step(5);
    EXPECT_TRUE(Holds(PathOf("hall")));
    EXPECT_EQ(Evaluate("gClosed"), "nil");
    Scene().ForceCompleteScene();
    Step(5);
    EXPECT_EQ(Evaluate("gClosed"), "true");
}

TEST_F(SceneTest, EndingAnimationsPlayInTurnBeforeTheSceneCloses)
{
    WriteAsset("level/stages/level.lua", R"(
        Animation_1 = { 2, "level/trial/hall", "Second" }
        Animation_2 = { 1, "level/trial/other", "Second" }
        Animation_3 = { 1, "level/trial/hall", "First" })");
    WriteScene("hall", R"lua(
        local function Effect(name)
            _G[name .. "Steps"] = { keyframes = { { index = 0 }, { index = 20 } } }
            _G[name] = { components = { { img = "level/common/items/key", animation = name .. "Steps" } } }
        end
        Effect("First")
        Effect("Second")
        Scenes.Place{ actionOnComplete = "gClosed = true" })lua");
    Visit("hall");
    const int layers = Scene().GetRootContainer().GetNumChildren();
    Scene().CompleteScene();
    Step(10);
    EXPECT_EQ(Scene().GetRootContainer().GetNumChildren(), layers + 1);
    Step(20);
    EXPECT_EQ(Scene().GetRootContainer().GetNumChildren(), layers + 2);
    EXPECT_EQ(Evaluate("gClosed"), "nil");
    Step(20);
    EXPECT_EQ(Evaluate("gClosed"), "true");
}

TEST_F(SceneTest, WalkersSetOutAlongTheirGraph)
{
    WriteAsset("path.xml", R"(<Graph><Nodes><Node X="100" Y="100"/><Node X="600" Y="100"/></Nodes>
        <Edges><Edge From="0" To="1" Cost="1"/></Edges></Graph>)");
    WriteScene("hall", R"(Scenes.Place{ graphswalkers = {
        { graph = "path.xml", image = "hud/bottle", maxSpeed = 100, maxForce = 400 } } })");
    Visit("hall");
    const auto walkers = Scene().GetUIContainer()->GetChildrenOfKind<Nuvra::GraphWalker>();
    ASSERT_EQ(walkers.size(), 1u);
    StepTime(4000);
    EXPECT_GT(walkers.front()->GetPosition().x, 150);
}

TEST_F(SceneTest, TheGraphEditorTakesClicksWhileItIsOpen)
{
    Visit("yard");
    PressKey('G');
    PressKey('N');
    Click(130, 230);
    EXPECT_FALSE(Owns("key"));
    PressKey('G');
    Click(130, 230);
    EXPECT_TRUE(Owns("key"));
}

TEST_F(SceneTest, LosingTheFocusOpensThePauseMenu)
{
    // The place is a scene of a level, as every place of the story is: the news has to reach it through that.
    Visit("yard");
    Send({.type = EventType::Activate, .parameter = 0});
    WaitForState("pausemenu");
    Send({.type = EventType::Activate, .parameter = 1});
    ClickOn("btn_resume");
    WaitForState("yard");
    Click(130, 230);
    EXPECT_TRUE(Owns("key"));
}

TEST_F(SceneTest, OneClickResumesWhenThePauseMenuOpenedUnderAStillPointer)
{
    // The pointer rests where Resume will be when the focus goes: no movement tells the menu what lies under
    // it.
    Visit("yard");
    Send({.type = EventType::Activate, .parameter = 0});
    WaitForState("pausemenu");
    const TRect resume = Find("btn_resume").GetGlobalBounds();
    const TPoint window = Core::WndGame::Find()->GetPosition();
    const TPoint onResume{window.x + resume.left + resume.Width() / 2,
                          window.y + resume.top + resume.Height() / 2};
    ClickOn("btn_resume");
    WaitForState("yard");
    ASSERT_EQ(TPlatform::Instance()->GetCursorPosition(), onResume);

    Send({.type = EventType::Activate, .parameter = 0});
    WaitForState("pausemenu");
    Send({.type = EventType::Activate, .parameter = 1});
    MouseDown(onResume);
    MouseUp(onResume);
    WaitForState("yard");
}

TEST_F(SceneTest, ANamedTransitionIsLookedUpInTheTables)
{
    WriteAsset("scripts/transitions/transitiontables.lua",
               R"(Blink = { exit = { "FadeOut", "scripts/transitions/fade.lua", "FadeAway" } })");
    Visit("yard");
    Nuvra::StartNamedTransition("Unknown");
    EXPECT_FALSE(Game().IsInputBlocked());
    Nuvra::StartNamedTransition("Blink");
    EXPECT_TRUE(Game().IsInputBlocked());
}

} // namespace
} // namespace ZKT::Test
