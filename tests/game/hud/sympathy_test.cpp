#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "game/hud/sympathy/objectiveslist.h"
#include "game/hud/sympathy/sympathybar.h"
#include "game/hud/sympathy/sympathybarmanager.h"
#include "tests/game/hud/hudfixture.h"
#include "tests/support/testimages.h"

namespace ZKT::Test {
namespace {

using namespace Nuvra;

class SympathyTest : public HudFixture {
protected:
    static SympathyBarManager& Manager() { return *Bar().GetSympathyManager(); }

    static const Core::Text& Row(const TString& character, int row)
    {
        const auto* const rows =
            Manager().FindObjectivesList(character)->FindChildByName<Container>("itemsListContainer");
        return *rows->GetChildAt<Container>(row)->GetChildAt<Core::Text>(1);
    }

    static bool IsGreyedOut(const Core::Text& row) { return row.GetColor().r < 1; }

private:
    using Container = Core::DisplayObjectContainer;
};

TEST_F(SympathyTest, TasksRaiseTheLevelAndAreTickedOffInTheOrderOfTheirConditions)
{
    OpenScene();
    Game().AddCondition("task1@oar");
    Game().AddCondition("b@chart");
    Step(20);
    EXPECT_TRUE(Game().GetCondition("_sympathy_odile@1"));
    EXPECT_FALSE(IsShown("ItemPanel"));
    EXPECT_EQ(Row("odile", 0).GetLabel(), "Find a moonflower");
    EXPECT_FALSE(IsGreyedOut(Row("odile", 0)));
    EXPECT_TRUE(IsGreyedOut(Row("odile", 1)));
    Photograph("hud-tasks");

    Game().AddCondition("a@moonflower");
    Step(2);
    EXPECT_TRUE(IsGreyedOut(Row("odile", 0)));
    EXPECT_TRUE(Game().GetCondition("_sympathy_odile@COMPLETE"));

    StepTime(6000);
    EXPECT_TRUE(IsShown("ItemPanel")) << "the inventory comes back by itself";
    ClickOn("show_all_sympathy_btn");
    StepTime(6000);
    EXPECT_TRUE(IsShown("fenn"));
    EXPECT_FALSE(IsShown("odile") || IsShown("ItemPanel"));
    ClickOn("toggle_item_panel_visibility");
    EXPECT_TRUE(IsShown("ItemPanel"));
    EXPECT_FALSE(IsShown("fenn"));
}

TEST_F(SympathyTest, ARaisedLevelSurvivesQuittingAndBelongsToOneCharacter)
{
    Game().AddCondition("_sympathy_fennel@7");
    Game().AddCondition("task1@oar");
    Step();
    ASSERT_TRUE(Restart());
    ReachMainMenu();
    EXPECT_TRUE(Game().GetCondition("_sympathy_fenn@1"));
    EXPECT_TRUE(Game().GetCondition("_sympathy_fennel@7"));
}

TEST_F(SympathyTest, AnotherPlayersProgressShowsNoneOfTheLastPlayersBars)
{
    OpenScene();
    Game().AddCondition("task1@oar");
    Step(2);
    ASSERT_NE(Manager().FindObjectivesList("fenn"), nullptr);
    RunLua("ClearUserData(); LoadUserData()");
    EXPECT_EQ(Manager().FindObjectivesList("fenn"), nullptr);
    EXPECT_TRUE(IsShown("ItemPanel"));
    Step(2);
    Photograph("hud-next-player");
}

TEST_F(SympathyTest, AScriptThatBuildsNoListShowsNothingButTheLevelStillRises)
{
    WriteAsset("level/common/characters/objectives_bar.lua", "MakeDisplayHierarchy{ ZktContainer{} }");
    Game().AddCondition("task1@oar");
    Step(2);
    EXPECT_EQ(Manager().FindObjectivesList("fenn"), nullptr);
    EXPECT_TRUE(Game().GetCondition("_sympathy_fenn@1"));
}

TEST_F(SympathyTest, BarsGlideDownPastAnOpenTaskList)
{
    WriteAsset("level/common/characters/objectives_bar.lua", R"lua(MakeDisplayHierarchy{ ObjectivesList{
        Hud.Picture{ image = "short" }, ObjectiveListItemsList{ Hud.Picture{ image = "tall" } } } })lua");
    TF50::Test::WritePng("short.png", 50, 40, TColor32(255, 255, 255));
    TF50::Test::WritePng("tall.png", 50, 120, TColor32(255, 255, 255));
    OpenScene("", "SympathyBarManager{ name = 'stack', verticalOffset = 10 }");
    auto& stack = Find<SympathyBarManager>("stack");
    stack.ShowCharacter(*Game().GetCharacter("fenn"), false);
    stack.ShowCharacter(*Game().GetCharacter("odile"), false);
    const ObjectivesList& lower = *stack.FindObjectivesList("odile");

    Step();
    EXPECT_EQ(lower.GetPosition().y, 50);
    StepTime(130);
    EXPECT_EQ(lower.GetPosition().y, 90);
    StepTime(2000);
    EXPECT_NEAR(lower.GetPosition().y, 130, 1);
}

TEST_F(SympathyTest, TheGaugeShowsItsShareOpensUnderThePointerAndHidesInTime)
{
    OpenScene("", R"lua(SympathyBar{ name = "gauge", showTime = 500,
        Hud.Picture{ name = "bar", image = "hud/strip" }, SympathyBarItemsList{ name = "list" } })lua");
    auto& gauge = Find<SympathyBar>("gauge");
    EXPECT_FALSE(Find("bar").IsVisible());
    gauge.SetLevel(1, 4);
    gauge.ShowBriefly();
    EXPECT_EQ(Find("bar").GetDrawInfo().sourceRect.right, 256);
    MouseMove({100, 50});
    Step();
    EXPECT_TRUE(IsShown("list"));
    StepTime(600);
    EXPECT_FALSE(gauge.IsVisible());
}

} // namespace
} // namespace ZKT::Test
