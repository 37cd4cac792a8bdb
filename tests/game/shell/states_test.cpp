#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "framework/media/flashmoviemanager.h"
#include "game/hud/statusbar.h"
#include "game/scenes/book/dynamicbook.h"
#include "game/scenes/scene.h"
#include "tests/support/quillmerefixture.h"
#include "tests/support/testimages.h"

namespace Embedded {
std::string_view SilentMovie(); // one second long
}

namespace ZKT::Test {
namespace {

using Core::DisplayObjectContainer;
using Core::FlashMovieManager;

class ShellStates : public QuillmereFixture {
protected:
    ShellStates()
    {
        WriteAsset("a.swf", Embedded::SilentMovie());
        WriteAsset("b.swf", Embedded::SilentMovie());
        ReachMainMenu();
    }

    /// Opens a level that is "trial/screen" and has these fields.
    void Open(const std::string& fields)
    {
        const std::string folder = "trial" + std::string(m_opened++, '_');
        WriteAsset(folder + "/screen.lua", "MakeState{ " + fields + " }");
        Game().GameToSingleState("SwapToNavLevel", folder + "/screen.lua");
    }

    static std::vector<TVec2> ChildPositions(const DisplayObjectContainer& container)
    {
        std::vector<TVec2> positions;
        for (const auto& child : container.GetChildren()) {
            positions.push_back(child->GetPosition());
        }
        return positions;
    }

private:
    int m_opened = 0;
};

TEST_F(ShellStates, LoadingShowsOneAssetAnUpdateAndThenMovesOn)
{
    for (const char* name : {"1.png", "2.png", "3.png", "4.png", "bar.png"}) {
        TF50::Test::WritePng(name, 200, 8, TColor32(0xffffffff));
    }
    WriteAsset("list.lua", "LoadAssetsFromScript{ images = { '1', '2', '3', '4' } }");
    WriteAsset("next.lua", "MakeState{ name = 'next' }");
    Open("type = 'StateLoading', assetScript = 'list.lua', nextState = 'next.lua',"
         "ZktBitmap{ name = 'loadBar', image = 'bar' }");
    for (const int right : {0, 50, 100, 150, 200}) {
        EXPECT_EQ(Find("loadBar").GetDrawInfo().sourceRect, (TRect{0, 0, right, 8}));
        Step();
    }
    EXPECT_TRUE(IsInState("next"));
}

TEST_F(ShellStates, TheSplashWaitsWhileTheGameIsInactive)
{
    Open("type = 'SplashScreen', duration = 500, actionOnComplete = 'over = true'");
    StepTime(400);
    Game().OnActivate(false);
    StepTime(1000);
    Game().OnActivate(true);
    StepTime(80);
    EXPECT_EQ(Evaluate("over"), "nil");
    StepTime(80);
    EXPECT_EQ(Evaluate("over"), "true");
}

TEST_F(ShellStates, MoviesPlayInTurnUnlessAClickSkipsThem)
{
    const std::string fields = "type = 'StateMovie', movieList = { 'a.swf', '', 'b.swf' },"
                               "actionOnComplete = 'over = true'";
    RunLua("SetSoundVolume(0.555)");
    Open(fields);
    StepTime(1500);
    EXPECT_TRUE(Game().IsMoviePlaying());
    EXPECT_EQ(FlashMovieManager::Instance().GetVariable("c_soundLevel"), "55");
    EXPECT_EQ(FlashMovieManager::Instance().GetVariable("c_useCustomCursor"), "true");
    StepTime(1000);
    EXPECT_EQ(Evaluate("over"), "true");
    EXPECT_FALSE(Game().IsMoviePlaying());

    RunLua("over = nil");
    Open(fields);
    Step(3);
    Click(10, 10);
    Step(3);
    EXPECT_EQ(Evaluate("over"), "true");
}

// A movie stands still while another window has the focus, with nothing drawn over it, so the click that
// brings the game back is the player's way back to it and must not skip it.
TEST_F(ShellStates, TheClickThatBringsTheGameBackLetsTheMoviePlayOn)
{
    const std::string fields =
        "type = 'StateMovie', movieList = { 'a.swf' }, actionOnComplete = 'over = true'";
    const auto leaveAndComeBack = [this] {
        Send({.type = EventType::Activate, .parameter = 0});
        StepTime(300);
        Send({.type = EventType::Activate, .parameter = 1});
    };
    Open(fields);
    StepTime(200);
    leaveAndComeBack();
    Click(10, 10);
    Step(3);
    EXPECT_EQ(Evaluate("over"), "nil") << "the click that gave the game its focus back skipped the movie";
    EXPECT_TRUE(Game().IsMoviePlaying());
    StepTime(1200);
    EXPECT_EQ(Evaluate("over"), "true") << "the movie did not play on to its end";

    // Once the game is back, a click skips as ever.
    RunLua("over = nil");
    Open(fields);
    StepTime(200);
    leaveAndComeBack();
    Step(3);
    Click(10, 10);
    Step(3);
    EXPECT_EQ(Evaluate("over"), "true");
}

TEST_F(ShellStates, AnUnskippableMovieEndsWithItsScreen)
{
    Open("type = 'NuvraStateMovie', movieList = { 'a.swf' }");
    Step(3);
    Click(10, 10);
    Step(3);
    EXPECT_TRUE(Game().IsMoviePlaying());
    RunLua("GoToMainMenu()");
    EXPECT_FALSE(Game().IsMoviePlaying());
    EXPECT_FALSE(FlashMovieManager::Instance().IsPlaying());
}

TEST_F(ShellStates, AMoviePlayerWaitsForItsParentAndReportsItsEnd)
{
    Open("type = 'NavigationLevel', ZktContainer{ name = 'box', visible = false,"
         "SWFPlayer{ movieList = { 'a.swf' } } }");
    Step(3);
    EXPECT_FALSE(Game().IsMoviePlaying());
    Find("box").SetVisible(true);
    Step(3);
    EXPECT_TRUE(Game().IsMoviePlaying());
    FlashMovieManager::Instance().Close();
    Step();
    EXPECT_TRUE(Game().GetCondition("a.swf_SWFPlayerMovieEnd"));
}

TEST_F(ShellStates, CreditsRollThroughTheirBandAndStartAgain)
{
    // The accented letter lies across the end of the first kilobyte.
    const std::string first = std::string(1023, 'a') + "é";
    WriteAsset("roll.txt", first + "|\nB|\n|\nC|\nunfinished");
    Open("type = 'StateCredits', ZktContainer{ name = 'MainContainer' },"
         "CreditsConfig = { creditsFile = 'roll.txt', minY = 100, maxY = 200, speed = 600, xPos = 7 }");
    const auto& main = Find<DisplayObjectContainer>("MainContainer");
    const auto& roll = *main.GetChildAt<DisplayObjectContainer>(main.GetNumChildren() - 1);
    ASSERT_EQ(ChildPositions(roll), (std::vector<TVec2>{{7, 0}, {7, 20}, {7, 60}}));
    EXPECT_EQ(roll.GetChildAt<Core::Text>(0)->GetLabel(), first);

    Step(2);
    EXPECT_TRUE(roll.GetChildAt(0)->IsVisible());
    EXPECT_FALSE(roll.GetChildAt(1)->IsVisible());
    Step(14);
    EXPECT_EQ(roll.GetPosition().y, 40);
    Step();
    EXPECT_EQ(roll.GetPosition().y, 200);
}

TEST_F(ShellStates, AScreenVanishesOnceAfterItsDelayOrAClick)
{
    const std::string fields = "type = 'StateAutoVanish', delay = 0.5, actionOnComplete = 'runs = runs + 1',"
                               "ZktContainer{ name = 'MainContainer' },";
    RunLua("runs = 0");
    Open(fields + "completeOnClick = false");
    StepTime(400);
    Click(10, 10);
    EXPECT_EQ(Evaluate("runs"), "0");
    StepTime(300);
    EXPECT_EQ(Evaluate("runs"), "1");
    EXPECT_TRUE(Game().GetCondition("trial/screen"));

    Open(fields);
    Step(2);
    Click(10, 10);
    EXPECT_EQ(Evaluate("runs"), "2");
}

TEST_F(ShellStates, AScreenWithoutDelayVanishesOnceItHasFadedIn)
{
    // Closing is refused while a transition runs, so vanishing in the middle of the fade would leave the
    // screen standing for good.
    Open("type = 'Scene', ZktContainer{ name = 'MainContainer' }");
    Settle();
    WriteAsset("trial/notice.lua", "MakeState{ type = 'StateAutoVanish', completeOnClick = false,"
                                   "config = Transitions.fade, actionOnComplete = 'PopTopNavLevel()',"
                                   "ZktContainer{ name = 'MainContainer' } }");
    RunLua("PushIntoTopNavLevel('trial/notice.lua')");
    ASSERT_TRUE(IsInState("notice"));
    WaitForState("screen");
    EXPECT_TRUE(Game().GetCondition("trial/notice"));
}

TEST_F(ShellStates, FoundItemsStandInARow)
{
    TF50::Test::WritePng("item.png", 100, 8, TColor32(0xffffffff));
    const std::vector<TVec2> rows[] = {{{0, 0}}, {{-65, 0}, {65, 0}}, {{-130, 0}, {0, 0}, {130, 0}}};
    for (const auto& row : rows) {
        Nuvra::States::Scene::RetainFoundItemImage(TTexture::Get("item"));
        Open("type = 'StateNuvraItems',"
             "ZktContainer{ name = 'MainContainer', ZktContainer{ name = 'AdditionalContainer' } }");
        EXPECT_EQ(ChildPositions(Find<DisplayObjectContainer>("AdditionalContainer")), row);
    }
}

TEST_F(ShellStates, AStoryTurnsItsPagesAndItsFunctionsEndWithIt)
{
    WriteAsset("pages.lua", "AddStoryPage{} AddStoryPage{}");
    Open(R"(type = "StateStory", storyScript = "pages.lua", config = Transitions.fade,
        ZktContainer{ name = "MainContainer" },
        ZktContainer{ name = "UIContainer",
            UI.Button{ name = "btn_next", x = 200, y = 100, command = function() StoryNextPage() end },
            UI.Button{ name = "btn_done", x = 500, y = 100, command = function() StoryDone() end } })");
    Settle();
    ClickOn("btn_next");
    EXPECT_FALSE(IsShown("btn_next"));
    ClickOn("btn_done");
    EXPECT_TRUE(Game().GetCondition("trial/screen"));

    RunLua("GoToMainMenu(); StoryPreviousPage(); AddStoryPage{}; StoryDone()");
    EXPECT_FALSE(Game().GetCondition("level/menus/mainmenu"));
}

TEST_F(ShellStates, TheDiaryOpensAtItsLastSheet)
{
    WriteAsset("level/books/diary/diary_checkpoint_interactions_map.lua",
               "diaryMap = { c = 1, b = 2, a = 3 }");
    WriteAsset("level/books/diary/dynamicdiary.lua",
               "tables = {} for n = 1, 3 do tables[n] = ZktContainer{ name = 'page' .. n } end");
    ASSERT_TRUE(Restart());
    ReachMainMenu();
    RunLua("AddCondition('c')");
    EXPECT_EQ(Game().GetDiaryBook().GetPageCount(), 1);
    RunLua("AddCondition('b'); AddCondition('a')");

    Open(R"(type = "StateDynamicDiary",
        ZktContainer{ name = "MainContainer",
            ZktContainer{ name = "left_page" }, ZktContainer{ name = "right_page" },
            UI.Button{ name = "btn_back_diary", x = 200, y = 100, command = function() BookGoToNextSheet(false) end },
            UI.Button{ name = "btn_next_diary", x = 500, y = 100 } },
        ZktContainer{ name = "UIContainer" })");
    Settle();
    EXPECT_TRUE(IsShown("page3"));
    EXPECT_FALSE(IsShown("btn_next_diary"));
    ASSERT_NE(Game().GetStatusBar(), nullptr);
    EXPECT_FALSE(Game().GetStatusBar()->IsVisible());
    ClickOn("btn_back_diary");
    EXPECT_TRUE(IsShown("page1") && IsShown("page2") && IsShown("btn_next_diary"));
    EXPECT_FALSE(IsShown("btn_back_diary"));

    RunLua("GoToMainMenu()");
    EXPECT_TRUE(Game().GetStatusBar()->IsVisible());
    EXPECT_EQ(Game().GetDiaryBook().GetPageCount(), 3);
    RunLua("CreateNewUser('Bo'); LoadUserData()");
    EXPECT_EQ(Game().GetDiaryBook().GetPageCount(), 0);
}

} // namespace
} // namespace ZKT::Test
