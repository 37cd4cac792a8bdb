#include "adventure/inventory/uiitems.h"
#include "core/foundation/clock.h"
#include "core/platform/timesource.h"
#include "core/render/images/image.h"
#include "framework/display/text.h"
#include "framework/display/widgets/simplebutton.h"
#include "framework/settings.h"
#include "game/hud/hint.h"
#include "game/hud/hintsbar.h"
#include "game/hud/itemspanel.h"
#include "tests/game/hud/hudfixture.h"

#include <functional>

namespace ZKT::Test {
namespace {

using namespace Nuvra;

class StatusBarTest : public HudFixture {
protected:
    static Hint& Bottle() { return *Bar().GetHintsBar()->GetHints().front(); }

    /// Stands in for the scene, whose hints would fly about.
    struct HintListener {
        bool available = true;
        int used = 0;
        int refused = 0;

        bool CanUse() { return available; }
        void OnUsed() { ++used; }
        void OnRefused() { ++refused; }
    };

    void ListenToHints()
    {
        HintsBar& hints = *Bar().GetHintsBar();
        hints.HintUsed().Clear();
        hints.Refused().Clear();
        hints.CanUse().Add(&m_listener, &HintListener::CanUse);
        hints.HintUsed().Add(&m_listener, &HintListener::OnUsed);
        hints.Refused().Add(&m_listener, &HintListener::OnRefused);
    }

    HintListener m_listener;
};

TEST_F(StatusBarTest, PagesThroughTheInventoryAndFollowsItsChanges)
{
    Give({"key", "oar_blade", "oar_shaft", "moonflower", "lamp_oil", "crank"});
    OpenScene("backCommand = function() end,");
    Step(2);
    EXPECT_TRUE(IsOnScreen("key"));
    EXPECT_FALSE(IsOnScreen("crank"));
    EXPECT_FALSE(IsShown("prevButton"));
    MouseMove(PointOn(Find("moonflower")));
    Scene().SetThinkingTip("no_hint_available_for_level");
    Step(30);
    Photograph("hud-inventory");

    ClickOn("nextButton");
    RunLua("NextItemPanelPage()");
    EXPECT_EQ(Bar().GetItemPanel()->GetPage(), 1);
    EXPECT_TRUE(IsOnScreen("crank"));
    EXPECT_FALSE(IsOnScreen("key"));
    EXPECT_FALSE(IsShown("nextButton"));

    Game().GetItemsBar().RemovePicture("key");
    Step();
    EXPECT_TRUE(IsOnScreen("oar_blade"));
    EXPECT_FALSE(IsShown("prevButton") || IsShown("nextButton"));
}

TEST_F(StatusBarTest, HasOnePageWhenThePageSizeIsMissing)
{
    WriteAsset("level/test/empty.lua", "");
    Give({"key"});
    OpenScene("uiSpecificConfigLuaFile = 'level/test/empty.lua',");
    EXPECT_EQ(Bar().GetItemPanel()->LastPage(), 0);
}

TEST_F(StatusBarTest, PicksItemsUpAndCombinesThem)
{
    Give({"key", "oar_blade", "oar_shaft"});
    OpenScene(R"lua(RegisterConditions = { { type = "mixedItem", name = "oar", itemType = "_zkt_item_",
        itemComponent1 = "oar_blade", itemComponent2 = "oar_shaft" } },)lua");
    Step(2);

    Bar().SetItemPickUpAllowed(false);
    ClickOn("key");
    EXPECT_EQ(Held(), "");
    Bar().SetItemPickUpAllowed(true);
    ClickOn("key");
    EXPECT_EQ(Held(), "key");
    EXPECT_TRUE(Game().GetCondition("_TUTORIAL_@first_item_pickup"));

    ClickOn("oar_blade");
    EXPECT_EQ(Held(), "oar_blade");
    ClickOn("oar_shaft");
    Step(20);
    EXPECT_EQ(Held(), "");
    EXPECT_TRUE(Game().GetCondition("_zkt_item_@oar"));
    EXPECT_FALSE(Game().GetCondition("_zkt_item_@oar_blade"));
    EXPECT_TRUE(IsOnScreen("oar"));
    EXPECT_FALSE(IsShown("oar_shaft") || IsShown("oar_blade"));
    ClickOn("oar");
    EXPECT_EQ(Held(), "oar");
}

// The slot of the item in hand stands empty; an item used up in hand fades out of a slot that stays empty.
TEST_F(StatusBarTest, TheSlotOfTheItemInHandStaysEmptyUntilItIsPutBack)
{
    Give({"key", "oar_blade", "oar_shaft"});
    OpenScene(R"lua(RegisterConditions = { { type = "mixedItem", name = "oar", itemType = "_zkt_item_",
        itemComponent1 = "oar_blade", itemComponent2 = "oar_shaft" } },)lua");
    Step(2);
    const ItemsPanel& inventory = *Bar().GetItemPanel();
    Core::DisplayObjectContainer& box = Game().GetItemsBar().GetItemBox();
    Core::DisplayObject& key = *box.FindChildByName("key");
    Core::DisplayObject& blade = *box.FindChildByName("oar_blade");

    ClickOn(key);
    EXPECT_TRUE(inventory.LeavesSlotEmpty(key));
    ClickOn(blade);
    EXPECT_EQ(Held(), "oar_blade");
    EXPECT_TRUE(inventory.LeavesSlotEmpty(blade));
    EXPECT_FALSE(inventory.LeavesSlotEmpty(key)) << "the key is back";

    Click(PointOn(*box.FindChildByName("oar_shaft")));
    ASSERT_EQ(Held(), "");
    ASSERT_TRUE(blade.IsFadingOut()) << "the blade went into the oar";
    EXPECT_TRUE(inventory.LeavesSlotEmpty(blade)) << "used up in hand, it does not come back as it fades";
    Step(20);
    EXPECT_FALSE(blade.IsVisible());
    EXPECT_TRUE(IsOnScreen("oar"));
}

// With one thing in hand, a release over another combines them. A press there that the focus or the Pause
// key cuts off combines nothing: the thing stays in hand, and the other in the inventory.
TEST_F(StatusBarTest, APressCutOffOverAnotherItemCombinesNothing)
{
    Give({"oar_blade", "oar_shaft"});
    OpenScene(R"lua(RegisterConditions = { { type = "mixedItem", name = "oar", itemType = "_zkt_item_",
        itemComponent1 = "oar_blade", itemComponent2 = "oar_shaft" } },)lua");
    Step(2);
    ClickOn("oar_blade");
    ASSERT_EQ(Held(), "oar_blade");
    const TPoint shaft = PointOn(Find("oar_shaft"));
    for (const bool byTheFocus : {true, false}) {
        MouseMove(shaft);
        MouseDown(shaft);
        Step();
        if (byTheFocus) {
            Send({.type = EventType::Activate, .parameter = 0});
            ASSERT_TRUE(StepUntil([] { return IsInState("pausemenu"); }, 3000));
            Settle();
            MouseUp(shaft);
            Send({.type = EventType::Activate, .parameter = 1});
            Settle();
            ClickOn("btn_resume");
            ASSERT_TRUE(StepUntil([] { return !IsInState("pausemenu"); }, 3000));
        } else {
            PressPause();
            MouseUp(shaft);
            PressPause();
        }
        Settle();
        Step(20);
        EXPECT_FALSE(Game().GetCondition("_zkt_item_@oar")) << byTheFocus;
        EXPECT_TRUE(Game().GetCondition("_zkt_item_@oar_blade")) << byTheFocus;
        EXPECT_TRUE(Game().GetCondition("_zkt_item_@oar_shaft")) << byTheFocus;
        EXPECT_TRUE(IsShown("oar_shaft")) << byTheFocus;
        EXPECT_EQ(Held(), "oar_blade") << byTheFocus;
    }
}

TEST_F(StatusBarTest, OffersOnlyTheToolsThatThePlayerOwns)
{
    OpenScene();
    EXPECT_FALSE(IsShown("tool_lantern"));
    EXPECT_EQ(Evaluate("ActivateTool('tool_lantern')"), "false");

    const char* const tools[] = {"tool_lantern", "tool_phcmra", "mgnf_lens_1"};
    for (const char* const tool : tools) {
        Game().AddCondition(TString("_zkt_tool_@") + tool);
    }
    OpenScene();
    for (const char* const tool : tools) {
        ClickOn(*Bar().FindChildByName(tool));
        EXPECT_EQ(Held(), tool);
    }
    EXPECT_EQ(Scene().GetHand()->GetNumChildren(), 2) << "the lens, and the glass";
    MouseMove({700, 330});
    Step();
    Photograph("hud-tools");
}

TEST_F(StatusBarTest, ASpentBottleFillsOnTheBarsClock)
{
    OpenScene();
    ListenToHints();
    m_listener.available = false;
    ClickOn(Bottle());
    EXPECT_EQ(m_listener.refused, 1);
    EXPECT_TRUE(Bottle().IsReady());

    m_listener.available = true;
    ClickOn(Bottle());
    ClickOn(Bottle());
    EXPECT_EQ(m_listener.used, 1);

    TimeSource::Advance(10'000);
    Bar().GetClock()->Pause();
    TimeSource::Advance(60'000);
    Step();
    EXPECT_NEAR(Bottle().GetLevel(), 0.5f, 0.02f);
    Photograph("hud-bottle-half");

    Bar().GetClock()->Resume();
    TimeSource::Advance(10'000);
    Step();
    EXPECT_TRUE(Bottle().IsReady());
    Draw();
    Step(60);
    Photograph("hud-bottle-full");
}

TEST_F(StatusBarTest, ABrokenBottleStartsAgainAndTakesLongerInTheDemandingMode)
{
    OpenScene();
    SetDifficulty(Difficulty::Demanding);
    for (int penalty = 0; penalty < 2; ++penalty) {
        Bar().GetHintsBar()->ResetHints();
        Step(14);
        Photograph("hud-bottle-broken");
        TimeSource::Advance(30'000);
        Step();
        EXPECT_NEAR(Bottle().GetLevel(), 0.5f, 0.02f);
    }
}

TEST_F(StatusBarTest, ABrokenBottleShowsItsCrackOnlyWhileItBreaks)
{
    OpenScene();
    ListenToHints();
    const auto picture = [this] {
        MouseMove({500, 300});
        Step();
        Draw();
        return Screenshot();
    };
    // Animations move on as they are drawn.
    const auto drawUntil = [this](const std::function<bool()>& done) {
        for (int drawing = 0; drawing < 100 && !done(); ++drawing) {
            StepTime(100);
            Draw();
        }
        return done();
    };
    const Image full = picture();
    ClickOn(Bottle());
    ASSERT_EQ(m_listener.used, 1);
    const Image empty = picture();

    Bar().GetHintsBar()->ResetHints();
    Step();
    const Image cracked = picture();
    const TRect area = Bottle().GetGlobalBounds();
    const auto differences = [&area](const Image& first, const Image& second) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += first.View().At(x, y) != second.View().At(x, y);
            }
        }
        return count;
    };
    EXPECT_GT(differences(empty, cracked), area.Width() * area.Height() / 10) << "the crack";

    const uint32_t broken = TimeSource::Now();
    EXPECT_TRUE(drawUntil([broken] { return TimeSource::Now() - broken >= 800; }));
    EXPECT_EQ(differences(empty, Screenshot()), 0) << "an empty bottle that never broke";

    TimeSource::Advance(20'000);
    Step();
    ASSERT_TRUE(Bottle().IsReady());
    ASSERT_TRUE(drawUntil([] { return Bottle().GetNumChildren() == 2; })) << "the sparkles of a full bottle";
    EXPECT_EQ(differences(full, Screenshot()), 0) << "a full bottle that never broke";
}

TEST_F(StatusBarTest, TheBackButtonCallsTheScenesFunction)
{
    OpenScene();
    EXPECT_FALSE(Bar().GetBackButton()->IsEnabled());
    OpenScene("backCommand = function() wentBack = true end,");
    Bar().ForceShow(true);
    ClickOn("backButton");
    Step();
    EXPECT_EQ(Evaluate("wentBack"), "true");
}

TEST_F(StatusBarTest, ShowsAContentPanelInPlaceOfTheInventory)
{
    OpenScene();
    auto panel = std::make_unique<Core::DisplayObjectContainer>();
    panel->SetName(StatusBar::kWordListPanel);
    Bar().AddContentPanel(std::move(panel));
    Bar().ShowContentPanel(StatusBar::kWordListPanel, PanelMode::Normal);
    Bar().ShowTooltip("A tool for finding the north");
    Bar().ShowTooltip("Another");
    Step(40);
    EXPECT_TRUE(IsShown(StatusBar::kWordListPanel) && IsShown("normalPanelbackground"));
    EXPECT_FALSE(IsShown("ItemPanel") || IsShown(StatusBar::kPartsPanel) || IsShown("partsPaneBackground"));
    EXPECT_EQ(Find<Core::Text>("TooltipText").GetLabel(), "A tool for finding the north");
    Photograph("hud-content-box");

    Bar().HideTooltip();
    Bar().CloseContentBox();
    Step(40);
    EXPECT_FALSE(IsShown("BoxContainer") || IsShown("TooltipText"));
}

TEST_F(StatusBarTest, ABareBarSlidesStaysWhenPinnedAndMissesNothing)
{
    Core::Settings::Instance()->SetPinnedHud(false);
    Core::DisplayObjectContainer holder;
    Game().LoadDisplayHierarchyString(holder, R"lua(MakeDisplayHierarchy{
        StatusBar{ mainInventoryBoxClosedY = 100, ZktContainer{ name = "MainInventoryPanel" } } })lua");
    auto& bar = *holder.GetChildAt<StatusBar>(0);
    const auto heightAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bar.Update();
        }
        return bar.GetChildAt(0)->GetPosition().y;
    };

    RunLua("ForceShowContentBox(true)");
    EXPECT_FLOAT_EQ(heightAfter(2), 64);
    EXPECT_GT(heightAfter(22), 0);
    EXPECT_EQ(heightAfter(1), 0);

    RunLua("SetPinCheckboxState('', true) ForceShowContentBox(false)");
    EXPECT_EQ(heightAfter(30), 0);
    EXPECT_TRUE(Core::Settings::Instance()->GetPinnedHud());
    RunLua("ToggleContentBox()");
    EXPECT_EQ(heightAfter(30), 100);

    RunLua("ToggleItemPanelVisibility() ToggleDiaryPanelVisibility() NextItemPanelPage() RefreshHintsTime()"
           "InvertHudSelection(true) EnableSympathyButton(true)");
    bar.ShowContentPanel("nothing", PanelMode::Pieces);
    bar.ResetContentPanels();
    EXPECT_EQ(Evaluate("GetPinCheckboxState('pinCheckbox')"), "false");
}

} // namespace
} // namespace ZKT::Test
