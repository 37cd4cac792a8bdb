#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "minigames/popupbook/popupbookitem.h"
#include "minigames/popupbook/statemgpopupbook.h"
#include "tests/minigames/minigamefixture.h"

namespace ZKT::Test {
namespace {

using PopUpBook::PopUpBookItem;
using Mode = PopUpBookItem::Mode;

constexpr uint32_t kLongerThanAFold = 1000;
constexpr uint32_t kDrawnEveryMs = 50;

class PopUpBookGame : public MiniGameFixture {
protected:
    static PopUpBookItem& Item(const TString& name) { return Find<PopUpBookItem>(name); }

    static TString PictureOf(const PopUpBookItem& item)
    {
        const auto* const picture = item.GetChildAt<Core::Bitmap>(0);
        return picture && picture->GetImage() ? picture->GetImage()->GetName() : "";
    }

    /// Animated pictures move on as they are drawn, a little at each frame, and tests skip the picture.
    void WatchFold()
    {
        for (uint32_t passed = 0; passed < kLongerThanAFold; passed += kDrawnEveryMs) {
            StepTime(kDrawnEveryMs);
            Draw();
        }
        Step();
    }

    void ClickAndWait(const TString& name)
    {
        ClickOn(name);
        WatchFold();
        EXPECT_FALSE(Item(name).IsMoving()) << name;
    }
};

TEST_F(PopUpBookGame, TheShippedPageUnfoldsTurnsAndFoldsByClicksAndIsEndedByDone)
{
    OpenGame<PopUpBook::StateMGPopUpBook>("popupbook");
    Photograph("mg_popupbook");
    for (const char* const name : {"lighthouse", "boat", "heron"}) {
        PopUpBookItem& item = Item(name);
        ASSERT_EQ(item.GetMode(), Mode::Animated) << name;
        const TVec2 place = item.GetPosition();
        ClickOn(item);
        EXPECT_TRUE(item.IsPopped());
        EXPECT_TRUE(item.IsMoving());
        EXPECT_FALSE(item.GetChildAt(0)->IsVisible());
        WatchFold();
        EXPECT_FALSE(item.IsMoving());
        EXPECT_EQ(item.GetPosition(), place) << name;
    }
    for (const char* const name : {"sky", "lamp"}) {
        ASSERT_EQ(Item(name).GetMode(), Mode::Image);
        ClickOn(name);
        EXPECT_TRUE(Item(name).IsSwapped());
    }
    EXPECT_TRUE(PictureOf(Item("lamp")).Contains("lantern_lit"));
    Photograph("mg_popupbook_open");

    ClickAndWait("lighthouse");
    EXPECT_FALSE(Item("lighthouse").IsPopped());
    EXPECT_FALSE(Item("lighthouse").GetChildAt(0)->IsVisible()) << "the fold shows it lying";
    ClickOn("sky");
    EXPECT_FALSE(Item("sky").IsSwapped());
    EXPECT_TRUE(PictureOf(Item("sky")).Contains("moon"));
    ClickOn("btn_done");
    // Nothing was there to solve, so the ending neither praises a solve nor reproaches the want of one.
    EXPECT_EQ(EndingTitle(), "Until Next Time");
    EXPECT_TRUE(Find<Core::Text>("ending_note").GetLabel().Contains("nothing here to solve"));
    EXPECT_FALSE(IsShown("seal"));
    Photograph("mg_popupbook_ending");
    FinishGame();
}

TEST_F(PopUpBookGame, AnItemMovesOnceWhenItStandsAndBackWhenItLiesEvenIfClickedMidway)
{
    OpenCustomGame(R"({ id = "popupbook", type = "StateMGPopUpBook", done = true,
        PopUpBookItem{ name = "tower", transformMatrix = { x = 400, y = 500 }, offsetPositionY = 30,
                       animationName = "level/minigames/popupbook/lighthouse_pop",
                       returnAnimationName = "level/minigames/popupbook/lighthouse_fold",
                       UI.Picture{ image = "level/minigames/popupbook/lighthouse_folded" } },
        PopUpBookItem{ name = "halfway", transformMatrix = { x = 800, y = 300 },
                       normalImage = "level/minigames/popupbook/moon",
                       UI.Picture{ image = "level/minigames/popupbook/moon" } } })");
    PopUpBookItem& tower = Item("tower");
    const TVec2 home = tower.GetPosition();
    const TVec2 shifted = home + TVec2{-100, 30}; // the frames are 200 wide
    ClickAndWait("tower");
    EXPECT_EQ(tower.GetPosition(), shifted);
    ClickAndWait("tower");
    EXPECT_EQ(tower.GetPosition(), home);

    for (int round = 0; round < 2; ++round) {
        ClickOn(tower);
        Step(2);
        ASSERT_TRUE(tower.IsMoving());
        ClickOn(tower);
        WatchFold();
        EXPECT_EQ(tower.GetPosition(), home) << round;
        EXPECT_FALSE(tower.IsPopped());
    }
    ClickAndWait("tower");
    EXPECT_EQ(tower.GetPosition(), shifted);

    PopUpBookItem& inert = Item("halfway");
    EXPECT_EQ(inert.GetMode(), Mode::Inert);
    ClickOn(inert);
    EXPECT_FALSE(inert.IsSwapped());
    EXPECT_FALSE(inert.OnMouseDown(ToPoint(inert.GetGlobalPosition())));
    EXPECT_FALSE(tower.OnMouseDown({5, 5}));
}

TEST_F(PopUpBookGame, CanBeLeftMidwayAndSkipped)
{
    OpenGame("popupbook");
    ClickOn("heron");
    ASSERT_TRUE(Item("heron").IsMoving());
    LeaveGame();
    OpenGame("popupbook");
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
