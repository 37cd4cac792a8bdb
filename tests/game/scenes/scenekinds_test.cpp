#include "adventure/inventory/uiitems.h"
#include "game/hud/hint.h"
#include "game/hud/hintsbar.h"
#include "game/hud/statusbar.h"
#include "game/scenes/clickscene.h"
#include "game/scenes/dialogscene.h"
#include "game/scenes/hintflight.h"
#include "tests/game/scenes/scenefixture.h"

namespace ZKT::Test {
namespace {

/// Each test writes the scene "inner", which is entered from the place "hall".
class SceneKindsTest : public SceneFixture {
protected:
    static constexpr TPoint kFirstPart{100, 200};
    static constexpr int kPartPitch = 100;

    SceneKindsTest()
    {
        WriteScene("hall", R"(Scenes.Place{ Scenes.Look{ at = "inner", area = { 700, 400, 100, 100 } } })");
    }

    void GoInside()
    {
        Visit("hall");
        ClickOn("inner");
        WaitForState("inner");
        Step();
    }

    void ExpectFinished()
    {
        WaitForState("hall");
        EXPECT_TRUE(Holds(PathOf("inner")));
        EXPECT_FALSE(IsShown("inner"));
        EXPECT_TRUE(IsShown("MainInventoryPanel"));
    }

    void WriteGathering(const std::string& brand, const std::string& item)
    {
        std::vector<Thing> parts;
        for (int part = 0; part < 4; ++part) {
            parts.push_back(
                {Kind::Part, item + "_" + std::to_string(part), kFirstPart + TPoint{part * kPartPitch, 0}});
        }
        WriteScene("inner", "Scenes.Gathering{ brand = '" + brand + "' }", parts);
    }

    void ClickPart(int part) { Click(kFirstPart + TPoint{part * kPartPitch + 30, 30}); }

    void Miss(int times)
    {
        for (int miss = 0; miss < times; ++miss) {
            Click(kNowhere);
        }
    }
};

TEST_F(SceneKindsTest, AConditionSceneEndsWithItsLastTarget)
{
    WriteScene("inner", R"lua(Scenes.Place{
            type = "ConditionScene", actionOnComplete = "PopTopNavLevel()",
            Scenes.Use{ target = "lock", item = "key" },
            Scenes.Use{ target = "winch", item = "crank" },
        })lua",
               {{Kind::Target, "lock_1", {300, 300}}, {Kind::Target, "winch_1", {500, 300}}});
    Give("key");
    Give("crank");
    GoInside();
    UseOn("crank", "lock_1");
    EXPECT_TRUE(Owns("crank"));
    UseOn("key", "lock_1");
    StepTime(1000);
    ASSERT_TRUE(IsInState("inner"));
    UseOn("crank", "winch_1");
    ExpectFinished();
}

TEST_F(SceneKindsTest, AConditionSceneWhoseLastTargetIsDoneUnderAHintClosesOnceTheHintHasLanded)
{
    WriteScene("inner", R"lua(Scenes.Place{
            type = "ConditionScene", actionOnComplete = "PopTopNavLevel()",
            Scenes.Use{ target = "lock", item = "key" },
        })lua",
               {{Kind::Target, "lock_1", {300, 300}}});
    Give("key");
    GoInside();
    auto& carrier = Scene().GetRootContainer().EmplaceChild<Core::DisplayObjectContainer>();
    carrier.SetName("sparks");
    ASSERT_TRUE(Nuvra::PlayHintFlight(Scene(), carrier, {300, 300}));
    UseOn("key", "lock_1");
    ASSERT_TRUE(Scene().IsAnyAnimationPlaying()) << "the completion was not refused";
    ExpectFinished();
}

TEST_F(SceneKindsTest, ACloseUpOffersItsRewardAndClosesWhenThatHasLanded)
{
    WriteScene("inner", R"(Scenes.CloseUp{
            after = "gAfter = true",
            Scenes.Use{ target = "lock", item = "key" },
            Scenes.PickUp{ item = "crank" },
        })",
               {{Kind::Target, "lock_1", {300, 300}}, {Kind::Item, "crank", {500, 300}}});
    Give("key");
    GoInside();
    Click(530, 330);
    EXPECT_FALSE(Owns("crank"));
    UseOn("key", "lock_1");

    // The reward is still there on another visit.
    ClickOn("backButton");
    WaitForState("hall");
    ClickOn("inner");
    WaitForState("inner");
    Click(530, 330);
    EXPECT_TRUE(Owns("crank"));
    StepTime(500);
    EXPECT_TRUE(IsInState("inner"));
    ExpectFinished();
    EXPECT_EQ(Evaluate("gAfter"), "true");
    EXPECT_TRUE(IsShown("crank"));
}

TEST_F(SceneKindsTest, AClickSceneNeedsNoItemAndClosesOnceNothingFlies)
{
    WriteScene("inner", R"(Scenes.CloseUp{ Scenes.Use{ target = "moss" }, Scenes.Use{ target = "lid" } })",
               {{Kind::Target, "moss_1", {300, 300}}, {Kind::Target, "lid_1", {500, 300}}});
    GoInside();
    CurrentScene<Nuvra::States::ClickScene>();
    // The scene has to wait for this, and must not forget to close afterwards.
    Scene().PlayFoundItemFlight("key", false, {});
    for (const char* target : {"moss_1", "lid_1"}) {
        ASSERT_TRUE(IsInState("inner"));
        MouseMove(PointOn(Find(target)));
        Step();
        ClickOn(target);
    }
    ExpectFinished();
}

TEST_F(SceneKindsTest, AConversationIsClickedThrough)
{
    WriteScene("inner", R"(Scenes.Conversation{ { "fenn", "object_key" }, { "object_oar" } })");
    GoInside();
    CurrentScene<Nuvra::States::DialogScene>();
    EXPECT_TRUE(IsShown("line_1"));
    Click(kNowhere);
    Step();
    EXPECT_FALSE(IsShown("line_1"));
    EXPECT_TRUE(IsShown("line_2"));
    Click(kNowhere);
    ExpectFinished();
}

TEST_F(SceneKindsTest, PartsAreGatheredAcrossARestart)
{
    WriteGathering("parts", "heart");
    GoInside();
    EXPECT_TRUE(IsShown("parts_panel"));
    ClickPart(0);
    ClickPart(2);
    EXPECT_TRUE(Holds("heart_2"));

    RestartAndContinue();
    ASSERT_TRUE(IsInState("inner"));
    ClickPart(1);
    ClickHintBottle();
    StepTime(1300);
    EXPECT_EQ(Find("MultiItemSceneHintContainer-NO-CHANGES-ALLOWED").GetGlobalPosition(), TVec2(430, 230));
    ClickPart(3);
    EXPECT_TRUE(Owns("heart"));
    WaitForState("item_assembled");
    ClickOn("btn_ok");
    ExpectFinished();
}

TEST_F(SceneKindsTest, PiecesAreGathered)
{
    WriteGathering("pieces", "crest");
    GoInside();
    EXPECT_TRUE(IsShown("MutiItemText"));
    for (int part = 0; part < 4; ++part) {
        ClickPart(part);
    }
    WaitForState("item_assembled");
    ClickOn("btn_ok");
    ExpectFinished();
    EXPECT_TRUE(Owns("crest"));
    EXPECT_NE(Game().GetItemsBar().GetItemBox().FindChildByName("crest"), nullptr)
        << "the whole item is at hand";
}

TEST_F(SceneKindsTest, AGatheringThatWasOverWhenTheGameEndedClosesOnReturn)
{
    WriteGathering("pieces", "crest");
    GoInside();
    for (int part = 0; part < 4; ++part) {
        ClickPart(part);
    }
    RestartAndContinue();
    ExpectFinished();
}

TEST_F(SceneKindsTest, RandomClickingIsPunishedInTheDemandingMode)
{
    WriteGathering("parts", "heart");
    SetDifficulty(Difficulty::Demanding);
    GoInside();
    Miss(5);
    StepTime(3100);
    Miss(5);
    ClickPart(0);
    Miss(5);
    EXPECT_FALSE(TryFind("blackBackground"));

    Miss(1);
    EXPECT_EQ(Progress().skipCharges, 0);
    EXPECT_FALSE(Find<Nuvra::HintsBar>("HintsBar").GetHints().front()->IsReady());
    ClickPart(1);
    EXPECT_FALSE(Holds("heart_1"));
    Watch(5000);
    EXPECT_EQ(Find("blackBackground").GetAlpha(), 0);
    ClickPart(1);
    EXPECT_TRUE(Holds("heart_1"));
}

TEST_F(SceneKindsTest, APenaltyWithoutMistDoesNotLockTheScene)
{
    WriteGathering("parts", "heart");
    WriteAsset("scripts/fx/RandomMyst.lua", "not a script");
    SetDifficulty(Difficulty::Demanding);
    GoInside();
    Miss(6);
    EXPECT_EQ(Progress().skipCharges, 0);
    ClickPart(1);
    EXPECT_TRUE(Holds("heart_1"));
    ClearLog();
}

TEST_F(SceneKindsTest, RandomClickingIsFreeInTheRelaxedModeAndInCloseUps)
{
    WriteGathering("parts", "heart");
    GoInside();
    Miss(12);
    WriteScene("inner", "Scenes.CloseUp{}");
    SetDifficulty(Difficulty::Demanding);
    GoInside();
    Miss(12);
    EXPECT_GT(Progress().skipCharges, 0);
}

TEST_F(SceneKindsTest, TheButtonThatOpensASearchFliesToTheStatusBarFirst)
{
    // Without a list there is no condition that says the search has begun, so each call begins it.
    WriteScene("inner", R"(Scenes.Gathering{
            AddAvailableMultiItem = "",
            UI.Group{
                UI.RoundButton{ class = NavButton, name = "opener", glyph = "right", x = 300, y = 300,
                                command = function() EnableAvailableMultiItem() end },
                UI.Picture{ name = "beside", image = "level/common/items/key" },
            },
        })");
    GoInside();
    Game().GetStatusBar()->CloseContentBox();
    ClickOn("opener");
    Step(5);
    EXPECT_FALSE(IsShown("beside"));
    EXPECT_FALSE(Game().GetStatusBar()->IsContentBoxOpen());
    EXPECT_TRUE(StepUntil([] { return Game().GetStatusBar()->IsContentBoxOpen(); }, 3000));
}

} // namespace
} // namespace ZKT::Test
