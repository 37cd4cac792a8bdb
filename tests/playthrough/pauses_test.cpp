#include "adventure/inventory/uiitems.h"
#include "adventure/states/navigationlevel.h"
#include "game/hud/itemspanel.h"
#include "game/hud/statusbar.h"
#include "game/scenes/hidden/hogmanager.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/hidden/searchconditions.h"
#include "game/scenes/scene.h"
#include "tests/support/quillmerefixture.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace ZKT::Test {
namespace {

using FreeNavigationLibrary::States::NavigationLevel;

/// The rows of the screen where the status bar lies when it is shown.
constexpr int kBarTop = 648;
/// The mean difference, out of 255, that the bar's rows may show after a pause: what moves there by itself,
/// such as the hint bottle that fills, stays far below it, and the bar over a screen that hid it far above.
constexpr float kSameRows = 3;
/// Where the pointer rests while the screens are compared, over nothing that lights up.
constexpr TPoint kAside{512, 8};
/// The mean difference, out of 255, that an object makes to the pixels within its bounds where it shows. The
/// same frame drawn twice gives the same pixels, and the oar shaft, dimmed under the pause menu, makes 1.4.
constexpr float kShows = 0.5;

/// The pause, opened as another window takes the focus or by the status bar's Menu button, and the screen
/// that Resume gives back, in the shipped content.
class Pauses : public QuillmereFixture {
protected:
    void SetUp() override
    {
        ReachMainMenu();
        SetDifficulty(Difficulty::Demanding);
    }

    /// Opens the place anew, with the conditions added first, and lets it fade in.
    void Visit(const TString& place, const std::vector<TString>& conditions = {})
    {
        for (const TString& condition : conditions) {
            Game().AddCondition(condition);
        }
        OpenLevel("level/story/" + place + ".lua");
        StepTime(2000);
    }

    /// How the pause menu is opened: the focus goes and comes back, or the status bar's Menu button.
    enum class Pause { LostFocus, MenuButton };

    /// Where the status bar's Menu button stands, whatever screen lies over the bar.
    void ClickOnMenu()
    {
        const Nuvra::StatusBar& bar = Require(Game().GetStatusBar(), "the status bar");
        const TPoint menu = PointOn(Require(bar.FindChildByName("menu_btn"), "the Menu button"));
        // The pointer goes there as a player's does, and whatever follows it goes along.
        MouseMove(menu);
        Step(2);
        Click(menu);
        Settle();
    }

    /// Pauses by the Menu button, or by another window taking the focus for a moment.
    void BeginPause(Pause pause)
    {
        if (pause == Pause::MenuButton) {
            ClickOnMenu();
        } else {
            Send({.type = EventType::Activate, .parameter = 0});
            StepTime(500);
            Send({.type = EventType::Activate, .parameter = 1});
        }
    }

    /// Pauses, and Resumes if the pause menu opened. Answers whether it did.
    bool PauseAndResume(Pause pause)
    {
        const auto screen = Game().GetCurrentScene();
        BeginPause(pause);
        const bool paused = StepUntil([] { return IsInState("pausemenu"); }, 1000);
        if (paused) {
            Settle();
            ClickOn("btn_resume");
        }
        if (!StepUntil([&] { return Game().GetCurrentScene() == screen; })) {
            throw std::runtime_error("The pause did not lead back to the screen");
        }
        Settle();
        MouseMove(kAside);
        StepTime(500);
        return paused;
    }

    /// Where the status bar lies: the screen whose display holds it, and whether it shows there.
    static std::string WhereTheBarIs()
    {
        const Nuvra::StatusBar* const bar = Game().GetStatusBar();
        if (!bar) {
            return "no bar";
        }
        const Core::DisplayObject* root = bar;
        while (root->GetParent()) {
            root = root->GetParent();
        }
        std::string place = "put away";
        const std::function<void(const Core::StateMachine&)> look = [&](const Core::StateMachine& states) {
            for (const auto& state : states.GetStates()) {
                const auto level = Core::StateCast<NavigationLevel>(state);
                if (level && &level->GetRootContainer() == root) {
                    place = "in " +
                            (level->GetName().IsEmpty() ? level->GetOwnSceneName() : level->GetName()).Str();
                }
                if (level && level->GetSceneStack()) {
                    look(*level->GetSceneStack());
                }
            }
        };
        look(Game().GetStateMachine());
        return place + (bar->IsVisibleInHierarchy() ? ", shown" : ", hidden") +
               (bar->IsContentBoxOpen() ? ", its box open" : "");
    }

    /// The mean difference of the bar's rows between two pictures of the screen.
    static float BarRowsDiffer(const Image& before, const Image& after)
    {
        const size_t first = static_cast<size_t>(kBarTop) * static_cast<size_t>(before.width);
        float sum = 0;
        for (size_t i = first; i < before.pixels.size(); ++i) {
            const TColor32 a = before.pixels[i];
            const TColor32 b = after.pixels[i];
            sum +=
                static_cast<float>(std::abs(a.GetRed() - b.GetRed()) + std::abs(a.GetGreen() - b.GetGreen()) +
                                   std::abs(a.GetBlue() - b.GetBlue())) /
                3;
        }
        return sum / static_cast<float>(before.pixels.size() - first);
    }

    /// Pauses on the screen that is open, and expects it back as it stood.
    void ExpectTheSameAfterAPause(const std::string& what, bool pauses = true, Pause pause = Pause::LostFocus)
    {
        MouseMove(kAside);
        Step();
        const std::string bar = WhereTheBarIs();
        Draw();
        const Image before = Screenshot();
        EXPECT_EQ(PauseAndResume(pause), pauses) << what << ": whether the pause menu opened";
        EXPECT_EQ(WhereTheBarIs(), bar) << what;
        Draw();
        const float change = BarRowsDiffer(before, Screenshot());
        EXPECT_LT(change, kSameRows) << what << ": the bottom of the screen changed over the pause";
        if (change >= kSameRows) {
            SaveImage("pause_before_" + what, before);
            SaveScreenshot("pause_after_" + what);
        }
    }

    /// Whether the object shows on the screen: hidden for one drawing, it leaves the pixels within its bounds
    /// otherwise than they are.
    bool ShowsOnScreen(Core::DisplayObject& object)
    {
        if (!object.IsVisibleInHierarchy()) {
            return false;
        }
        Draw();
        const Image with = Screenshot();
        object.SetVisible(false);
        Draw();
        const Image without = Screenshot();
        object.SetVisible(true);
        Draw();
        const TRect bounds = object.GetGlobalBounds();
        float sum = 0;
        int count = 0;
        for (int y = std::max(bounds.top, 0); y < std::min(bounds.bottom, with.height); ++y) {
            for (int x = std::max(bounds.left, 0); x < std::min(bounds.right, with.width); ++x) {
                const TColor32 a = with.pixels[static_cast<size_t>(y * with.width + x)];
                const TColor32 b = without.pixels[static_cast<size_t>(y * with.width + x)];
                sum += static_cast<float>(std::abs(a.GetRed() - b.GetRed()) +
                                          std::abs(a.GetGreen() - b.GetGreen()) +
                                          std::abs(a.GetBlue() - b.GetBlue())) /
                       3;
                ++count;
            }
        }
        return count > 0 && sum / static_cast<float>(count) > kShows;
    }

    /// Where the scene's item is drawn, in its hand or in its slot of the inventory, told by the objects and
    /// by the pixels of the screen.
    std::string WhereTheItemIs(Nuvra::States::Scene& scene, const TString& item)
    {
        Core::DisplayObject* const held = Require(scene.GetHand(), "the hand").FindChildByName(item);
        Core::DisplayObject& slot = Require(Game().GetItemsBar().GetItemBox().FindChildByName(item), item);
        const auto drawn = [](const Core::DisplayObject* object) {
            return object && object->IsVisibleInHierarchy() && object->GetConcatenatedAlpha() > 0;
        };
        const Nuvra::ItemsPanel& inventory =
            Require(Require(Game().GetStatusBar(), "the bar").GetItemPanel(), "the inventory");
        const auto places = [](bool inHand, bool inSlot) {
            const std::string places = std::string(inHand ? " in hand" : "") + (inSlot ? " in its slot" : "");
            return places.empty() ? std::string(" nowhere") : places;
        };
        return "objects:" + places(drawn(held), drawn(&slot) && !inventory.LeavesSlotEmpty(slot)) +
               ", pixels:" + places(held && ShowsOnScreen(*held), ShowsOnScreen(slot));
    }

    /// Where the status bar's Diary button stands, on the screen.
    static TPoint DiaryButton()
    {
        const Nuvra::StatusBar& bar = Require(Game().GetStatusBar(), "the status bar");
        return PointOn(Require(bar.FindChildByName("toggle_diary_panel_visibility"), "the Diary button"));
    }

    /// In the game that is open: a pause, Resume, and a click where the bar's Diary stands, which must find
    /// no bar there.
    void ExpectGameStaysBare(const TString& game)
    {
        const TPoint diary = DiaryButton();
        ExpectTheSameAfterAPause(game.Str());
        Click(diary);
        StepTime(1000);
        EXPECT_TRUE(IsInState(game)) << "a click where the Diary stands, in " << game << ", left the game";
    }
};

TEST_F(Pauses, AGameOfTheStoryKeepsTheStatusBarUnderIt)
{
    Visit("boathouse");
    ClickOn("tackle_chest");
    WaitForState("tackle_chest");
    StepTime(2000);
    ExpectGameStaysBare("tackle_chest");
}

TEST_F(Pauses, NoGameOfThePuzzleRoomShowsTheStatusBar)
{
    RunLua("OpenPuzzleRoom()");
    WaitForState("puzzleroom");
    std::istringstream games(Evaluate("table.concat(PuzzleRoomGames, ' ')").Str());
    int count = 0;
    for (std::string id; games >> id; ++count) {
        RunLua("OpenPuzzleRoom()");
        WaitForState("puzzleroom");
        ClickOn(TString("play_" + id));
        WaitForState(TString("mg_" + id));
        StepTime(2000);
        ExpectGameStaysBare(TString("mg_" + id));
    }
    EXPECT_EQ(count, 26);
}

TEST_F(Pauses, EveryOtherScreenComesBackAsItStood)
{
    struct Case {
        std::string what;
        std::function<void()> open;
        bool pauses = true;
        /// The status bar's Menu button is there to pause with too.
        bool hasMenu = false;
    };
    const auto from = [this](const TString& place, const TString& opener, const TString& screen,
                             const std::vector<TString>& conditions = {}) {
        return [=, this] {
            Visit(place, conditions);
            ClickOn(opener);
            WaitForState(screen);
            StepTime(2000);
        };
    };
    // The main menu, and the screens that its buttons open one after the other: each a button and its screen.
    const auto menu = [this](const std::vector<std::pair<TString, TString>>& clicks = {}) {
        return [=, this] {
            RunLua("GoToMainMenu()");
            WaitForState("mainmenu");
            for (const auto& [button, screen] : clicks) {
                ClickOn(button);
                WaitForState(screen);
            }
            StepTime(2000);
        };
    };
    const Nuvra::SearchConditions loft{"level/story/net_loft"};
    const Case cases[] = {
        {"a place", [this] { Visit("jetty"); }, true, true},
        // Before the search below, which counts the tackle chest's game as done.
        {"a game's end",
         [=, this] {
             from("boathouse", "tackle_chest", "tackle_chest")();
             RunLua("EndMinigame(0)");
             WaitForState("minigame_complete");
             StepTime(2000);
         }},
        {"a search", from("boathouse", "net_loft", "net_loft", {"level/story/tackle_chest"}), true, true},
        {"a gathering", from("library", "chart_scraps", "chart_scraps", {"level/story/odile_meet"}), true,
         true},
        {"a close-up", from("square", "well", "well"), true, true},
        {"a dialog", from("jetty", "fenn_meet", "fenn_meet"), true, true},
        // The net loft's first visit lists the lifebuoy, whose red word the search explains at once.
        {"a word to learn", from("boathouse", "net_loft", "dictionary_words",
                                 {"level/story/tackle_chest", loft.Visited(), loft.Chosen("fish"),
                                  loft.Chosen("lifebuoy"), loft.Chosen("hat")})},
        {"Twin Charms' time up",
         [this] {
             RunLua("OpenPuzzleRoom()");
             WaitForState("puzzleroom");
             ClickOn("play_matchpairs");
             WaitForState("mg_matchpairs");
             // The hourglass's ninety seconds, and a little.
             StepTime(92'000);
             WaitForState("continueplaying");
             StepTime(2000);
         }},
        // What a failed switch to the full screen leaves over play.
        {"a failed switch",
         [this] {
             Visit("jetty");
             RunLua("PushNavLevel('level/menus/switchfailed.lua')");
             WaitForState("switchfailed");
             StepTime(2000);
         }},
        {"the diary", from("jetty", "toggle_diary_panel_visibility", "diary")},
        // Only scenes pause.
        {"the map", from("jetty", "map_btn", "map"), false},
        // After the word to learn above, which the search explains once.
        {"the items that a search yields",
         [=, this] {
             from("boathouse", "net_loft", "net_loft",
                  {"level/story/tackle_chest", loft.Visited(), loft.Chosen("fish"), loft.Chosen("lifebuoy"),
                   loft.Chosen("hat")})();
             ClickEverySearchObject("net_loft");
             WaitForState("search_finished");
             StepTime(2000);
         },
         false},
        {"the items that a gathering yields",
         [=, this] {
             from("library", "chart_scraps", "chart_scraps", {"level/story/odile_meet"})();
             for (int part = 0; part < 6; ++part) {
                 ClickOn(TString::Format("chart_%d", part));
                 Step(10);
             }
             WaitForState("item_assembled");
             StepTime(2000);
         },
         false},
        {"the ending's pages",
         [this] {
             OpenLevel("level/story/ending.lua");
             StepTime(2000);
         }},
        {"the credits",
         [this] {
             RunLua("ShowCredits()");
             WaitForState("credits");
         },
         false},
        {"the main menu", menu(), false},
        {"the puzzle room", menu({{"btn_puzzles", "puzzleroom"}}), false},
        {"the players", menu({{"btn_players", "players"}}), false},
        {"the name entry", menu({{"btn_players", "players"}, {"btn_new", "newplayer"}}), false},
        {"the options over the main menu", menu({{"btn_options", "options"}}), false},
        {"the difficulty over the main menu",
         [=, this] {
             menu()();
             RunLua("PushNavLevel('level/menus/difficulty.lua')");
             WaitForState("difficulty");
             StepTime(2000);
         },
         false},
    };
    for (const Case& screen : cases) {
        screen.open();
        ExpectTheSameAfterAPause(screen.what, screen.pauses);
        if (screen.hasMenu) {
            ExpectTheSameAfterAPause(screen.what + ", from the Menu button", true, Pause::MenuButton);
        }
    }
}

// An item in hand follows the pointer, and its slot in the inventory stands empty until it is put back: one
// item drawn, never two, before a pause, under it and after Resume.
TEST_F(Pauses, AnItemInHandIsDrawnOnceBeforeUnderAndAfterThePause)
{
    Visit("jetty", {"level/story/fenn_meet", "_zkt_item_@oar_shaft"});
    const auto jetty = Game().GetCurrentScene();
    auto& scene = CurrentScene<Nuvra::States::Scene>();
    const TString shaft = "oar_shaft";
    const std::string inSlot = "objects: in its slot, pixels: in its slot";
    const std::string inHand = "objects: in hand, pixels: in hand";
    EXPECT_EQ(WhereTheItemIs(scene, shaft), inSlot);

    ClickOn(Require(Game().GetItemsBar().GetItemBox().FindChildByName(shaft), "the oar shaft's slot"));
    // Beside the pause menu's dialog, which would hide the hand.
    const TPoint open{850, 250};
    for (const Pause pause : {Pause::MenuButton, Pause::LostFocus}) {
        const std::string how = pause == Pause::MenuButton ? "by the Menu button" : "by a lost focus";
        MouseMove(open);
        StepTime(200);
        EXPECT_EQ(WhereTheItemIs(scene, shaft), inHand) << "before the pause " << how;

        BeginPause(pause);
        ASSERT_TRUE(StepUntil([] { return IsInState("pausemenu"); }, 1000)) << how;
        Settle();
        EXPECT_EQ(WhereTheItemIs(scene, shaft), inHand) << "under the pause " << how;

        ClickOn("btn_resume");
        ASSERT_TRUE(StepUntil([&] { return Game().GetCurrentScene() == jetty; })) << how;
        Settle();
        MouseMove(open);
        StepTime(200);
        EXPECT_EQ(WhereTheItemIs(scene, shaft), inHand) << "after Resume " << how;
        const Core::DisplayObjectContainer& hand = *scene.GetHand();
        EXPECT_EQ(ToPoint(hand.GetParent()->LocalToGlobal(hand.GetPosition())), open)
            << "the hand follows the pointer after Resume " << how;
    }

    // A click on nothing puts it back.
    Click(open);
    StepTime(200);
    EXPECT_EQ(WhereTheItemIs(scene, shaft), inSlot);
}

// A conversation lies over its place, and the place's status bar shows beneath it: its Menu button pauses
// there as everywhere, and the conversation goes on from the line that it showed.
TEST_F(Pauses, TheMenuButtonPausesAConversationAtItsLine)
{
    Visit("jetty");
    ClickOn("fenn_meet");
    WaitForState("fenn_meet");
    Click(kAside);
    StepTime(1000);
    const auto shown = [] {
        return std::string(IsShown("line_1") ? "1" : "") + (IsShown("line_2") ? "2" : "");
    };
    ASSERT_EQ(shown(), "2");
    const Core::DisplayObject& barsMenu = Require(Game().GetStatusBar()->FindChildByName("menu_btn"), "Menu");
    EXPECT_EQ(Find("menu_btn").GetGlobalBounds(), barsMenu.GetGlobalBounds())
        << "the conversation's Menu lies just over the bar's";

    EXPECT_TRUE(PauseAndResume(Pause::MenuButton));
    EXPECT_TRUE(IsInState("fenn_meet"));
    EXPECT_EQ(shown(), "2") << "the line that the conversation shows";
    Click(kAside);
    StepTime(1000);
    EXPECT_FALSE(IsShown("line_2")) << "the next click goes on to the next line";
}

// A close-up stands the place still beneath it, with what the place's hand held: that goes back to its slot,
// which the close-up's inventory shows, and is not left drawn beneath the close-up too.
TEST_F(Pauses, AnItemInHandGoesBackToItsSlotAsACloseUpOpensOverThePlace)
{
    Visit("square", {"level/story/fenn_meet", "_zkt_item_@oar_shaft"});
    auto& square = CurrentScene<Nuvra::States::Scene>();
    const TString shaft = "oar_shaft";
    ClickOn(Require(Game().GetItemsBar().GetItemBox().FindChildByName(shaft), "the oar shaft's slot"));
    // On a part of the well where the close-up's frame will not cover the hand.
    const TPoint wellsFoot{290, 600};
    MouseMove(wellsFoot);
    Step(2);
    Click(wellsFoot);
    WaitForState("well");
    MouseMove(kAside);
    StepTime(200);
    EXPECT_EQ(WhereTheItemIs(square, shaft), "objects: in its slot, pixels: in its slot");
    EXPECT_EQ(WhereTheItemIs(CurrentScene<Nuvra::States::Scene>(), shaft),
              "objects: in its slot, pixels: in its slot");
}

} // namespace
} // namespace ZKT::Test
