#include "adventure/states/navigationlevel.h"
#include "core/foundation/stringtable.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/scenes/map/nuvramap.h"
#include "minigames/doorsmaze/map.h"
#include "minigames/doorsmaze/statemgdoorsmaze.h"
#include "tests/minigames/solvers.h"
#include "tests/support/mapplaces.h"
#include "tests/support/quillmerefixture.h"

#include <vector>

namespace ZKT::Test {
namespace {

constexpr const char* kComplete = "minigame_complete";

/// How the story's games, and the story itself, come to their ends when the player leaves, quits, or the
/// program is killed on the way.
class StoryEnds : public QuillmereFixture {
protected:
    /// A player at the relaxed difficulty, past the opening pages, in that place of the story with those
    /// conditions held.
    void BeginIn(const TString& place, const std::vector<TString>& conditions = {})
    {
        ReachMainMenu();
        RunLua("Story.Forget()");
        SetDifficulty(Difficulty::Relaxed);
        Game().AddCondition("level/story/opening");
        for (const TString& condition : conditions) {
            Game().AddCondition(condition);
        }
        ClickOn("btn_play");
        WaitForState("jetty");
        if (place != "jetty") {
            RunLua("Scenes.GoTo('" + place + "')");
            WaitForState(place);
        }
    }

    /// The main menu's first button, and what it says.
    TString PlayLabel() { return Find<Core::SimpleButton>("btn_play").GetStateLabel(Core::VisualState::Up); }

    static TString Say(const TString& label)
    {
        return TPlatform::Instance()->GetStringTable().GetString(label);
    }

    /// From a new start, the main menu's Continue; gives the name of the scene that it leads to, once that
    /// takes input.
    std::string ContinueFromTheMenu()
    {
        ReachMainMenu();
        EXPECT_EQ(PlayLabel(), Say("menu_continue"));
        ClickOn("btn_play");
        // A game that comes back ended may take a moment to give the place back.
        StepTime(3000);
        Settle();
        const auto& scene = CurrentScene<FreeNavigationLibrary::States::NavigationLevel>();
        return (scene.GetName().IsEmpty() ? scene.GetOwnSceneName() : scene.GetName()).Str();
    }

    void Skip()
    {
        Progress().skipCharges = 1;
        if (!StepUntil([] {
                const Core::DisplayObject* const button = TryFind("skipThisMinigame");
                return button && button->GetAlpha() == 1;
            })) {
            throw std::runtime_error("The skip button does not appear");
        }
        ClickOn("skipThisMinigame");
    }
};

TEST_F(StoryEnds, TheSolveWithThePrizeWaitingIsKeptByALeaveAQuitOrAKill)
{
    const struct {
        const char* game;
        const char* place;
        std::vector<TString> conditions;
        bool prizeKept; ///< Whether the prize stays in the inventory, or goes where the story puts it.
        bool skipped;   ///< Whether the game is skipped to its prize, or solved.
    } cases[] = {
        {"still_pipes", "glasshouse", {"level/story/still"}, true, true},
        {"lenses",
         "lantern_room",
         {"level/story/lantern_room@gear_1", "level/story/lantern_room@maker_plate_1"},
         false,
         false},
    };
    enum class Away { Leave, Quit, Kill };
    for (const auto& [game, place, conditions, prizeKept, skipped] : cases) {
        for (const Away away : {Away::Leave, Away::Quit, Away::Kill}) {
            const char* const how = away == Away::Leave  ? "leaving it"
                                    : away == Away::Quit ? "a quit"
                                                         : "a kill";
            BeginIn(place, conditions);
            ClickOn(game);
            WaitForState(game);
            if (skipped) {
                Skip();
            } else {
                for (const auto& [stud, to] : Solvers::kStarThreads) {
                    Drag(PointOn(Find(stud)), to);
                    Settle();
                }
            }
            ASSERT_TRUE(StepUntil([] { return FindOfferedReward() != nullptr; })) << game;
            const TString prize = FindOfferedReward()->GetName();
            const TString owned = "_zkt_item_@" + prize;
            const auto expectSolveKept = [&](const char* after) {
                EXPECT_TRUE(Game().GetCondition("level/story/" + TString(game)))
                    << game << " after " << after;
                EXPECT_EQ(Game().GetCondition("level/story/" + TString(game) + "@skipped"), skipped)
                    << game << " after " << after;
                EXPECT_EQ(Game().GetCondition(owned), prizeKept) << prize.Str() << " after " << after;
                if (!prizeKept) {
                    EXPECT_TRUE(Game().GetCondition("_CONDITION_ERASED_@" + owned))
                        << prize.Str() << " is not where the story puts it, after " << after;
                    EXPECT_TRUE(IsShown("star_in_lamp")) << after;
                }
                EXPECT_FALSE(IsShown(game)) << game << " can be played again after " << after;
            };
            if (away == Away::Leave) {
                ClickOn("btn_leave");
                ASSERT_TRUE(StepUntil([&] { return IsInState(kComplete) || IsInState(place); })) << game;
                Settle();
                if (IsInState(kComplete)) {
                    ClickOn("btn_continue");
                }
                WaitForState(place);
            } else {
                // Gone with the prize still on the desk: the player comes back to it from the menu.
                if (away == Away::Quit) {
                    ASSERT_TRUE(Restart());
                } else {
                    Kill();
                }
                ASSERT_EQ(ContinueFromTheMenu(), place) << game << " after " << how;
            }
            expectSolveKept(how);

            ASSERT_TRUE(Restart());
            EXPECT_EQ(ContinueFromTheMenu(), place) << game;
            expectSolveKept("a quit after that");
            Kill();
            EXPECT_EQ(ContinueFromTheMenu(), place) << game;
            expectSolveKept("a kill after that");
            ASSERT_TRUE(Restart());
        }
    }
}

TEST_F(StoryEnds, EveryGameWithAPrizeKeepsItsSolveAcrossAQuitAndAKill)
{
    // Each game in turn stands where the story has the still's pipes, with their prize.
    const char* const games[] = {"potions",     "freepharaoh", "parkingzone", "library",  "chinesecheckers",
                                 "pushmarbles", "spell",       "nodes",       "doorsmaze"};
    for (const char* const game : games) {
        for (const bool kill : {false, true}) {
            WriteAsset("level/story/still_pipes.lua",
                       "MiniGame.InStory('" + std::string(game) + "', { reward = 'lamp_oil' })");
            BeginIn("glasshouse", {"level/story/still"});
            ClickOn("still_pipes");
            WaitForState("still_pipes");
            const std::string id = game;
            if (id == "nodes") {
                for (const auto& [stud, to] : Solvers::kStarThreads) {
                    Drag(PointOn(Find(stud)), to);
                    Settle();
                }
            } else if (id == "doorsmaze") {
                const char* const arrows[] = {"up", "down", "left", "right"};
                const auto& maze = CurrentScene<DoorsMaze::StateMGDoorsMaze>().GetBoard()->GetMaze();
                for (const DoorsMaze::Direction move : Solvers::LeadTheMouseOut(maze)) {
                    ClickOn(arrows[static_cast<int>(move)]);
                }
            } else {
                Skip();
            }
            ASSERT_TRUE(StepUntil([] { return FindOfferedReward() != nullptr; })) << game;
            const bool skipped = id != "nodes" && id != "doorsmaze";
            if (kill) {
                Kill();
            } else {
                ASSERT_TRUE(Restart());
            }
            const char* const how = kill ? "a kill" : "a quit";
            const std::string back = ContinueFromTheMenu();
            // A game that hands over its prize takes a moment more to give the place back.
            (void)StepUntil([] { return IsInState("glasshouse"); });
            ASSERT_TRUE(IsInState("glasshouse")) << game << " after " << how << " is back in " << back;
            EXPECT_TRUE(Game().GetCondition("level/story/still_pipes")) << game << " after " << how;
            EXPECT_EQ(Game().GetCondition("level/story/still_pipes@skipped"), skipped)
                << game << " after " << how;
            EXPECT_TRUE(Game().GetCondition("_zkt_item_@lamp_oil")) << game << " after " << how;
            EXPECT_FALSE(IsShown("still_pipes")) << game << " can be played again after " << how;
            ASSERT_TRUE(Restart());
        }
    }
}

TEST_F(StoryEnds, AGameKilledOnItsEndingBoxComesBackAsTheRoomWithTheGameSolved)
{
    const struct {
        const char* game;
        const char* place;
        std::vector<TString> conditions;
    } cases[] = {
        {"tackle_chest", "boathouse", {}},
        {"lost_property", "library", {"level/story/odile_meet"}},
        {"still_pipes", "glasshouse", {"level/story/still"}},
        {"door_lamps", "island", {"level/story/island@seat_1", "_CAMERA_PHOTO_@door_carving"}},
        {"bench_drawers", "lantern_room", {}},
        {"lenses",
         "lantern_room",
         {"level/story/lantern_room@gear_1", "level/story/lantern_room@maker_plate_1"}},
    };
    for (const auto& [game, place, conditions] : cases) {
        BeginIn(place, conditions);
        ClickOn(game);
        WaitForState(game);
        Skip();
        // A game with a prize gives it before it ends.
        if (StepUntil([] { return FindOfferedReward() || IsInState(kComplete); }) && FindOfferedReward()) {
            ClickOn(*FindOfferedReward());
        }
        WaitForState(kComplete);
        Kill();
        EXPECT_EQ(ContinueFromTheMenu(), place) << game;
        EXPECT_FALSE(IsInState(kComplete)) << game;
        EXPECT_TRUE(Game().GetCondition("level/story/" + TString(game))) << game;
        EXPECT_TRUE(Game().GetCondition("level/story/" + TString(game) + "@skipped")) << game;
        EXPECT_FALSE(IsShown(game)) << game << " can be played again";
        if (TString(game) == "lenses") {
            EXPECT_TRUE(IsShown("star_in_lamp"));
        }
        // And the game stays behind the player.
        ASSERT_TRUE(Restart());
        EXPECT_EQ(ContinueFromTheMenu(), place) << game;
        ASSERT_TRUE(Restart());
    }
}

TEST_F(StoryEnds, TheMapLeftOpenComesBackMarkingThePlayersPlaceAndTheHintsAfterAQuitOrAKill)
{
    const struct {
        const char* place;
        const char* closeUp; ///< Where in the place the map is opened, when not in the place itself.
        std::vector<TString> conditions;
        const char* here;
        const char* next;
    } cases[] = {
        {"jetty", nullptr, {"level/story/fenn_meet", "_zkt_item_@oar_shaft"}, "map_jetty", "map_boathouse"},
        {"square", "well", {"level/story/fenn_meet"}, "map_well", "map_well"},
    };
    for (const auto& [place, closeUp, conditions, here, next] : cases) {
        for (const bool kill : {false, true}) {
            const std::string from =
                std::string(closeUp ? closeUp : place) + (kill ? ", a kill" : ", a quit");
            BeginIn(place, conditions);
            if (closeUp) {
                ClickOn(closeUp);
                WaitForState(closeUp);
            }
            ClickOn("map_btn");
            WaitForState("map");
            const std::vector<std::string> opened = DescribeMapPlaces(CurrentScene<Nuvra::Maps::NuvraMap>());
            EXPECT_EQ(MapPlacesShowing(CurrentScene<Nuvra::Maps::NuvraMap>(), "maps/here"),
                      std::vector<std::string>{here})
                << from;
            EXPECT_EQ(MapPlacesShowing(CurrentScene<Nuvra::Maps::NuvraMap>(), "maps/hint"),
                      std::vector<std::string>{next})
                << from;

            if (kill) {
                Kill();
            } else {
                ASSERT_TRUE(Restart());
            }
            ASSERT_EQ(ContinueFromTheMenu(), "map") << from;
            EXPECT_EQ(DescribeMapPlaces(CurrentScene<Nuvra::Maps::NuvraMap>()), opened) << from;

            // And it closes onto the place that it was opened from.
            ClickOn("btn_close");
            WaitForState(closeUp ? closeUp : place);
            ASSERT_TRUE(Restart());
        }
    }
}

TEST_F(StoryEnds, TheEndingCountsAsSeenOnlyOnceItsPagesAreReadThrough)
{
    BeginIn("lantern_room", {"level/story/lantern_room@gear_1", "level/story/lantern_room@maker_plate_1",
                             "level/story/lenses", "level/story/lantern_room@vantor_1"});
    WaitForState("ending");
    EXPECT_FALSE(IsShown("btn_previous"));

    // A quit on the first page, then a kill on the second, before the last.
    ASSERT_TRUE(Restart());
    EXPECT_EQ(ContinueFromTheMenu(), "ending");
    EXPECT_FALSE(IsShown("btn_previous")) << "the ending does not begin at its first page";
    ClickOn("btn_next");
    EXPECT_TRUE(IsShown("btn_next"));
    Kill();
    EXPECT_EQ(ContinueFromTheMenu(), "ending");

    // Read through to the last page: the story is over.
    ClickOn("btn_next");
    ClickOn("btn_next");
    EXPECT_FALSE(IsShown("btn_next"));
    Kill();
    ReachMainMenu();
    EXPECT_EQ(PlayLabel(), Say("menu_play_again"));
    ClickOn("btn_play");
    WaitForState("difficulty");
    EXPECT_TRUE(IsShown("anew"));
}

TEST_F(StoryEnds, TheEndingsSkipLeavesTheStoryOver)
{
    BeginIn("lantern_room", {"level/story/lantern_room@gear_1", "level/story/lantern_room@maker_plate_1",
                             "level/story/lenses", "level/story/lantern_room@vantor_1"});
    WaitForState("ending");
    ClickOn("btn_done");
    WaitForState("credits");
    Kill();
    ReachMainMenu();
    EXPECT_EQ(PlayLabel(), Say("menu_play_again"));
}

} // namespace
} // namespace ZKT::Test
