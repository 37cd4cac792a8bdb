#include "core/foundation/binarywriter.h"
#include "core/foundation/settings.h"
#include "core/services/gamestate.h"
#include "framework/settings.h"
#include "game/hud/clocks/stoneclock.h"
#include "game/scenes/hidden/searchconditions.h"
#include "game/scenes/map/nuvramap.h"
#include "minigames/matchpairs/card.h"
#include "minigames/matchpairs/mgmatchpairs.h"
#include "tests/support/damagedprefs.h"
#include "tests/support/mapplaces.h"
#include "tests/support/quillmerefixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZKT::Test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr std::string_view kToTheHost = "To the portal host: ";
constexpr const char* kGameReady = R"(GameReady("<data><mode>story</mode></data>"))";
constexpr const char* kSessionReady = R"(SessionReady("<data></data>"))";
constexpr const char* kPaused = R"(GamePause("<data>true</data>"))";
constexpr const char* kResumed = R"(GamePause("<data>false</data>"))";

/// The real game under a portal switch, with no host window: the game logs each command that it would send,
/// and the test speaks for the host through the key that the engine sets for each of the host's messages.
class PortalHost : public QuillmereFixture {
protected:
    PortalHost() : QuillmereFixture(Launch::Later) {}

    void Launch(std::vector<TString> switches)
    {
        switches.emplace_back("--axtest");
        Options().arguments = std::move(switches);
        m_heard = 0;
        if (!Start()) {
            throw std::runtime_error("The game did not start");
        }
    }

    /// The commands that the game has sent since the last call, in order.
    std::vector<std::string> Heard()
    {
        std::vector<std::string> commands;
        std::istringstream lines(LogText().substr(m_heard));
        m_heard = LogText().size();
        for (std::string line; std::getline(lines, line);) {
            if (const size_t start = line.find(kToTheHost); start != std::string::npos) {
                commands.push_back(line.substr(start + kToTheHost.size()));
            }
        }
        return commands;
    }

    /// The commands sent since the last call, once the game has started again and said that it is ready.
    std::vector<std::string> HeardSinceReady()
    {
        std::vector<std::string> heard = Heard();
        if (heard.size() < 2 || heard[0] != kGameReady || heard[1] != kSessionReady) {
            ADD_FAILURE() << "the start's first words were " << testing::PrintToString(heard);
            return heard;
        }
        heard.erase(heard.begin(), heard.begin() + 2);
        return heard;
    }

    /// Has the game keep its usage report from the next start on.
    void CollectUsage()
    {
        Options().configure = [configure = Options().configure] {
            configure();
            TF50::SetSetting("vistrel", "1");
        };
    }

    /// The report's lines of the game's own, without their date and time of day.
    std::vector<std::string> UsageReport() const
    {
        const std::regex form(R"(([^,]*),\d\d\.\d\d\.\d{4},\d\d:\d\d:\d\d(,.*)\r)");
        std::vector<std::string> lines;
        std::istringstream report(Folder().Get("user/metrics.txt"));
        for (std::string line; std::getline(report, line);) {
            if (!line.starts_with("ComputerSpec")) {
                lines.push_back(std::regex_replace(line, form, "$1$2"));
            }
        }
        return lines;
    }

    static void HostSends(int code) { TF50::TGameState::Instance()->SetStateInt("windowmessage", code); }
    static TString StateOf(const TString& name) { return TF50::TGameState::Instance()->GetState(name); }

    /// From the main menu to the story's first place, through the difficulty, the cut-scene and the opening.
    void BeginStory()
    {
        ClickOn("btn_play");
        WaitForState("difficulty");
        ClickOn("btn_relaxed");
        WaitForState("cutscene");
        StepTime(4000);
        WaitForState("opening");
        ClickOn("btn_done");
        WaitForState("jetty");
    }

    /// Clicks through a conversation that has opened to its end.
    void Listen(const TString& conversation)
    {
        WaitForState(conversation);
        while (IsInState(conversation)) {
            ClickOn("btn_next");
            Step(10);
        }
    }

    enum class Leaving { Quit, Kill };
    /// Stops the game, and starts it again under the same switches.
    void Relaunch(Leaving leaving = Leaving::Quit)
    {
        m_heard = 0;
        if (leaving == Leaving::Kill) {
            Kill();
        } else if (!Restart()) {
            throw std::runtime_error("The game did not start again");
        }
    }

    /// From the main menu: a player in the second chapter, who has found something with 6 of their 8 clicks,
    /// wakes the Vantor in the lantern room, and the story's last pages open.
    void ReachTheEnding()
    {
        RunLua("Story.Forget()");
        SetDifficulty(Difficulty::Relaxed);
        Progress().clicks = 8;
        Progress().finds = 6;
        for (const char* condition :
             {"level/story/opening", "level/story/fenn_meet", "level/story/lantern_room@vantor_1"}) {
            Game().AddCondition(condition);
        }
        RunLua("StartStory()");
        WaitForState("jetty");
        RunLua("Scenes.GoTo('lantern_room')");
        WaitForState("ending");
    }

    /// The end of the story that `ReachTheEnding` reaches, as the host hears it: 75 %, the second chapter and
    /// the lantern room; a session's score is broadcast too.
    static void ExpectTheEnd(const std::vector<std::string>& heard, bool inSession, const std::string& what)
    {
        std::vector<std::string> expected = {
            R"(ScoreSubmit\("<game><score>75</score><time>[0-9]+</time><level>2</level><sublevel>7</sublevel></game>"\))",
            R"(GameEnd\("<gamedata></gamedata>"\))"};
        if (inSession) {
            expected.insert(expected.begin(),
                            R"(ScoreBroadcast\("<game><score>75</score><time>[0-9]+</time></game>"\))");
        }
        ASSERT_EQ(heard.size(), expected.size()) << what << ": " << testing::PrintToString(heard);
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_THAT(heard[i], MatchesRegex(expected[i])) << what;
        }
    }

    /// The host asks for the menu, and the main menu shows.
    void ExpectBackToTheMenu(const std::string& from)
    {
        HostSends(1);
        EXPECT_TRUE(StepUntil([] { return IsInState("mainmenu"); }, 3000)) << "from " << from;
        Settle();
    }

private:
    size_t m_heard = 0;
};

TEST_F(PortalHost, HearsThatTheGameIsReadyBeforeTheNameEntryShows)
{
    const std::string loading = R"(LoadBroadcast("<data><percentcomplete>100</percentcomplete></data>"))";
    const std::vector<std::pair<TString, std::vector<std::string>>> modes = {
        {"-msn", {loading, kGameReady, kSessionReady}},
        {"-zylom", {kGameReady, kSessionReady}},
    };
    for (const auto& [mode, expected] : modes) {
        Launch({mode});
        WaitForState("splash");
        StepTime(2000);
        EXPECT_THAT(Heard(), IsEmpty()) << mode << ": the splash screen tells nothing";
        // The first start asks for a name, the next has a player.
        ASSERT_TRUE(StepUntil([] { return IsInState("newplayer") || IsInState("mainmenu"); })) << mode;
        EXPECT_THAT(Heard(), ElementsAreArray(expected)) << mode;
        // The host has sent nothing, and the player need not wait for it.
        Settle();
        if (IsInState("newplayer")) {
            Type("Wren");
            PressKey(Key::kEnter);
        }
        WaitForState("mainmenu");
        HostSends(7);
        StepTime(2000);
        EXPECT_THAT(Heard(), IsEmpty()) << mode;
        Stop();
    }
}

TEST_F(PortalHost, HearsWhenThePlayersPauseBeginsAndEnds)
{
    Launch({"-zylom"});
    ReachMainMenu();
    HostSends(7);
    BeginStory();
    EXPECT_EQ(StateOf("level"), "1") << "the first chapter";
    EXPECT_EQ(StateOf("sublevel"), "1") << "the jetty";
    EXPECT_THAT(Heard(), ElementsAre(kGameReady, kSessionReady));

    ClickOn("menu_btn");
    WaitForState("pausemenu");
    EXPECT_THAT(Heard(), ElementsAre(kPaused));
    ClickOn("btn_options");
    WaitForState("options");
    ClickOn("btn_done");
    WaitForState("pausemenu");
    EXPECT_THAT(Heard(), IsEmpty()) << "the options over the pause menu are still the pause";
    ClickOn("btn_resume");
    WaitForState("jetty");
    EXPECT_THAT(Heard(), ElementsAre(kResumed));

    // The Pause key is the player's pause too.
    PressPause();
    EXPECT_THAT(Heard(), ElementsAre(kPaused));
    PressPause();
    EXPECT_THAT(Heard(), ElementsAre(kResumed));

    // A pause that ends in the main menu ends.
    ClickOn("menu_btn");
    WaitForState("pausemenu");
    ClickOn("btn_mainmenu");
    WaitForState("mainmenu");
    EXPECT_THAT(Heard(), ElementsAre(kPaused, kResumed));
}

TEST_F(PortalHost, HearsOfThePauseThatAnotherWindowOpens)
{
    Launch({"-zylom"});
    ReachMainMenu();
    HostSends(7);
    BeginStory();
    const Nuvra::SearchConditions loft{"level/story/net_loft"};
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"a place", [] {}},
        {"a game's end",
         [&] {
             OpenLevel("level/story/boathouse.lua");
             StepTime(1000);
             ClickOn("tackle_chest");
             WaitForState("tackle_chest");
             StepTime(1000);
             RunLua("EndMinigame(0)");
             WaitForState("minigame_complete");
         }},
        // The net loft's first visit lists the lifebuoy, whose red word the search explains at once.
        {"a word to learn",
         [&] {
             for (const TString& condition :
                  {TString("level/story/tackle_chest"), loft.Visited(), loft.Chosen("fish"),
                   loft.Chosen("lifebuoy"), loft.Chosen("hat")}) {
                 Game().AddCondition(condition);
             }
             OpenLevel("level/story/boathouse.lua");
             StepTime(1000);
             ClickOn("net_loft");
             WaitForState("dictionary_words");
         }},
    };
    for (const auto& [what, open] : screens) {
        open();
        const auto screen = Game().GetCurrentScene();
        (void)Heard();
        Send({.type = EventType::Activate, .parameter = 0});
        ASSERT_TRUE(StepUntil([] { return IsInState("pausemenu"); }, 1000)) << what;
        EXPECT_THAT(Heard(), ElementsAre(kPaused)) << what;
        Send({.type = EventType::Activate, .parameter = 1});
        Settle();
        ClickOn("btn_resume");
        EXPECT_TRUE(StepUntil([&] { return Game().GetCurrentScene() == screen; })) << what;
        EXPECT_THAT(Heard(), ElementsAre(kResumed)) << what;
    }
}

TEST_F(PortalHost, BackToTheMenuLeavesEveryScreenAndKeepsWhatTheMenuButtonKeeps)
{
    Launch({"-msn"});
    ReachMainMenu();
    HostSends(7);
    HostSends(1);
    Step(10);
    EXPECT_TRUE(IsInState("mainmenu")) << "the main menu stays";
    HostSends(7);

    const auto visit = [this](const TString& place, const std::vector<TString>& conditions = {}) {
        for (const TString& condition : conditions) {
            Game().AddCondition(condition);
        }
        OpenLevel("level/story/" + place + ".lua");
        StepTime(1000);
    };
    const auto from = [this, visit](const TString& place, const TString& opener, const TString& screen,
                                    const std::vector<TString>& conditions = {}) {
        return [=, this] {
            visit(place, conditions);
            ClickOn(opener);
            WaitForState(screen);
        };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"the cut-scene",
         [this] {
             RunLua("StartStory()");
             WaitForState("cutscene");
             StepTime(1000);
         }},
        {"a place", [visit] { visit("jetty"); }},
        {"a close-up", from("square", "well", "well")},
        {"a conversation", from("jetty", "fenn_meet", "fenn_meet")},
        {"a game of the story", from("boathouse", "tackle_chest", "tackle_chest")},
        {"the pause menu", from("jetty", "menu_btn", "pausemenu")},
        {"the diary", from("jetty", "toggle_diary_panel_visibility", "diary")},
        {"the map", from("jetty", "map_btn", "map")},
        {"the ending's pages", [this] { OpenLevel("level/story/ending.lua"); }},
        {"a game of the puzzle room",
         [this] {
             RunLua("OpenPuzzleRoom()");
             WaitForState("puzzleroom");
             ClickOn("play_matchpairs");
             WaitForState("mg_matchpairs");
             StepTime(1000);
         }},
    };
    for (const auto& [what, open] : screens) {
        open();
        ExpectBackToTheMenu(what);
    }

    // What was done before the host's request is there at the next start.
    visit("jetty");
    Progress().skipCharges = 2;
    ExpectBackToTheMenu("a place, once more");
    ASSERT_TRUE(Restart());
    ReachMainMenu("Nobody");
    EXPECT_EQ(Core::Settings::Instance()->GetNumUsers(), 1);
    EXPECT_EQ(Progress().skipCharges, 2);
}

TEST_F(PortalHost, TheMapLeftForTheMenuComesBackMarkingThePlayersPlaceAndTheHints)
{
    Launch({"-zylom"});
    ReachMainMenu();
    HostSends(7);
    BeginStory();
    // Fenn has been met and the oar shaft taken: the story goes on in the boathouse.
    Game().AddCondition("level/story/fenn_meet");
    Game().AddCondition("_zkt_item_@oar_shaft");
    ClickOn("map_btn");
    WaitForState("map");
    const std::vector<std::string> opened = DescribeMapPlaces(CurrentScene<Nuvra::Maps::NuvraMap>());
    EXPECT_THAT(MapPlacesShowing(CurrentScene<Nuvra::Maps::NuvraMap>(), "maps/here"),
                ElementsAre("map_jetty"));
    EXPECT_THAT(MapPlacesShowing(CurrentScene<Nuvra::Maps::NuvraMap>(), "maps/hint"),
                ElementsAre("map_boathouse"));

    ExpectBackToTheMenu("the map");
    ClickOn("btn_play");
    WaitForState("map");
    EXPECT_EQ(DescribeMapPlaces(CurrentScene<Nuvra::Maps::NuvraMap>()), opened);
}

// The box that tells of a damaged file of players is read before the host's "back to the menu" is served:
// the request waits until the player has reached the main menu, past the box and, where no player was kept,
// the name entry, and is then served there, which leaves the main menu as it is.
TEST_F(PortalHost, ARequestWaitsUntilTheBoxAboutADamagedFileHasBeenRead)
{
    const std::filesystem::path file = Folder().Path("user/prefsdb.dat");
    const struct {
        const char* damage;
        std::function<bool()> damageFile;
        const char* afterTheBox;
    } cases[] = {
        {"a player's progress garbled", [&] { return TF50::Test::GarbleValue(file, 0, "userData"); },
         "mainmenu"},
        {"the file unreadable",
         [&] {
             Folder().Put("user/prefsdb.dat", std::string(4096, 'x'));
             return true;
         },
         "newplayer"},
    };
    for (const auto& [damage, damageFile, afterTheBox] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(Folder().Path("user"));
        Launch({"-msn"});
        ReachMainMenu("Wren");
        Stop();
        ASSERT_TRUE(damageFile());

        Launch({"-msn"});
        ClearLog();
        WaitForState("damagedfile");
        HostSends(7);
        HostSends(1);
        StepTime(3000);
        EXPECT_TRUE(IsInState("damagedfile")) << "the box is swept away";
        ClickOn("btn_ok");
        WaitForState(afterTheBox);
        if (IsInState("newplayer")) {
            StepTime(3000);
            EXPECT_TRUE(IsInState("newplayer")) << "the name entry is left";
            Type("Wren");
            PressKey(Key::kEnter);
        }
        WaitForState("mainmenu");
        StepTime(3000);
        EXPECT_TRUE(IsInState("mainmenu"));

        // From then on the host's requests are served at once.
        HostSends(7);
        OpenLevel("level/story/jetty.lua");
        ExpectBackToTheMenu("the jetty, after the box");
        Stop();
    }
}

TEST_F(PortalHost, ANewSessionAfterAGameBeginsAgainAtTheMainMenuWithThePlayerKept)
{
    Launch({"-msn"});
    ReachMainMenu();
    HostSends(7);
    BeginStory();
    Step(10);
    EXPECT_TRUE(IsInState("jetty")) << "the first session is no restart";

    // A second session with no way to the menu between them: the host starts the game anew.
    HostSends(7);
    ASSERT_TRUE(StepUntil([] { return IsInState("mainmenu"); }, 3000));
    EXPECT_EQ(Core::Settings::Instance()->GetNumUsers(), 1);
    EXPECT_TRUE(Game().GetCondition("level/story/opening")) << "the story goes on where it was";

    // The restart key asks for a new game too.
    ClickOn("btn_play");
    WaitForState("jetty");
    HostSends(8);
    EXPECT_TRUE(StepUntil([] { return IsInState("mainmenu"); }, 3000));
}

TEST_F(PortalHost, HearsOfEachChapterBreakAndOfTheEndAndOffersTheRestartItAllows)
{
    CollectUsage();
    for (const bool allowed : {true, false}) {
        std::vector<TString> switches = {"-zylom"};
        if (allowed) {
            switches.insert(switches.end(), {"-com_interval", "30"});
        }
        Launch(switches);
        ReachMainMenu();
        HostSends(7);
        BeginStory();
        (void)Heard();

        // The first chapter ends with Fenn's words, and the diary's second page.
        ClickOn("fenn_meet");
        Listen("fenn_meet");
        WaitForState("jetty");
        EXPECT_THAT(Heard(), ElementsAre(R"(GameBreak("<data><breakpoint>1</breakpoint></data>"))"));
        EXPECT_EQ(StateOf("level"), "2");
        EXPECT_EQ(StateOf("HighestLevel"), "2");
        // Long enough a session for the restart that the interval allows.
        StepTime(31'000);

        // The end: the Vantor woken in the lantern room, the seventh place.
        Progress().clicks = 8;
        Progress().finds = 6;
        Game().AddCondition("level/story/lantern_room@vantor_1");
        OpenLevel("level/story/lantern_room.lua");
        EXPECT_EQ(StateOf("sublevel"), "7");
        WaitForState("ending");
        EXPECT_THAT(Heard(), IsEmpty()) << "the game is over once its last pages have been read";
        while (IsShown("btn_next")) {
            ClickOn("btn_next");
        }
        ExpectTheEnd(Heard(), true, "the last page");
        EXPECT_EQ(StateOf("LastGameHiScore"), "75");
        ClickOn("btn_done");
        EXPECT_THAT(Heard(), IsEmpty()) << "the last page's button tells the end no more";
        WaitForState("credits");
        EXPECT_EQ(IsShown("btn_restart"), allowed);
        if (allowed) {
            StepTime(1000);
            Photograph("credits_restart");
            ClickOn("btn_restart");
            EXPECT_THAT(Heard(), ElementsAre("Restart"));
            WaitForState("mainmenu");
            // Credits opened from the menu are no end of a game.
            ClickOn("btn_credits");
            WaitForState("credits");
            EXPECT_FALSE(IsShown("btn_restart"));
        }
        Stop();
        // The session's block: its seconds, the version, the score of the last game and the highest chapter.
        EXPECT_THAT(UsageReport(),
                    testing::Contains(MatchesRegex(R"(SessionData,[0-9]+,"[^"]*",[0-9]+,75,2)")));
    }
}

// Continue goes back to where the player left, whatever lies there, and the host learns the chapter and the
// place from what was saved, as it would have from the story told straight through.
TEST_F(PortalHost, ContinueTellsTheChapterAndThePlaceWhereverItLands)
{
    const TString chapter2 = "level/story/fenn_meet";
    const TString chapter3 = "level/story/odile_meet";
    const TString chapter4 = "level/story/odile_thanks";
    const struct {
        const char* what;
        std::vector<TString> conditions;
        const char* place;
        const char* opener;
        const char* screen;
        const char* landing;
        const char* level;
        const char* sublevel;
    } landings[] = {
        {"a place", {chapter2}, "square", nullptr, "square", "square", "2", "2"},
        {"a close-up", {chapter2}, "square", "well", "well", "well", "2", "2"},
        {"a game of the story",
         {chapter2},
         "boathouse",
         "tackle_chest",
         "tackle_chest",
         "tackle_chest",
         "2",
         "3"},
        {"a search",
         {chapter2, chapter3, "level/story/tackle_chest"},
         "boathouse",
         "net_loft",
         "net_loft",
         "net_loft",
         "3",
         "3"},
        {"the map", {chapter2, chapter3}, "library", "map_btn", "map", "map", "3", "5"},
        // The diary is not kept open across a quit.
        {"the diary",
         {chapter2, chapter3, chapter4},
         "glasshouse",
         "toggle_diary_panel_visibility",
         "diary",
         "glasshouse",
         "4",
         "6"},
        {"the ending's pages",
         {chapter2, chapter3, chapter4, "level/story/lantern_room@vantor_1"},
         "lantern_room",
         nullptr,
         "ending",
         "ending",
         "4",
         "7"},
    };
    Launch({"-zylom"});
    ReachMainMenu();
    for (const auto& landing : landings) {
        RunLua("Story.Forget()");
        SetDifficulty(Difficulty::Relaxed);
        Game().AddCondition("level/story/opening");
        for (const TString& condition : landing.conditions) {
            Game().AddCondition(condition);
        }
        ClickOn("btn_play");
        WaitForState("jetty");
        RunLua(TString("Scenes.GoTo('") + landing.place + "')");
        WaitForState(landing.place);
        if (landing.opener) {
            ClickOn(landing.opener);
        }
        WaitForState(landing.screen);
        ASSERT_EQ(StateOf("sublevel"), TString(landing.sublevel))
            << landing.what << ", told straight through";

        Relaunch();
        ReachMainMenu();
        HostSends(7);
        ClickOn("btn_play");
        WaitForState(landing.landing);
        EXPECT_EQ(StateOf("level"), TString(landing.level)) << landing.what;
        EXPECT_EQ(StateOf("sublevel"), TString(landing.sublevel)) << landing.what;
        HostSends(1);
        ASSERT_TRUE(StepUntil([] { return IsInState("mainmenu"); }, 3000)) << landing.what;
    }
}

// However the player leaves the last page, the host heard of the end as it showed, and hears of it no more;
// an end that went untold is told at the next start. The pages are left on the first page and taken up again
// by Continue first, as the host then knows nothing of where the story stands.
TEST_F(PortalHost, HearsOfTheEndOnceAsTheLastPageShows)
{
    const struct {
        const char* what;
        std::function<void()> leave;
    } ways[] = {
        {"a quit", [this] { Relaunch(); }},
        {"a kill", [this] { Relaunch(Leaving::Kill); }},
        {"the host's back to the menu",
         [this] {
             ExpectBackToTheMenu("the last page");
             EXPECT_THAT(Heard(), IsEmpty());
             Relaunch();
         }},
    };
    Launch({"-zylom"});
    ReachMainMenu();
    for (const auto& [what, leave] : ways) {
        ReachTheEnding();
        Relaunch();
        ReachMainMenu();
        HostSends(7);
        ClickOn("btn_play");
        WaitForState("ending");
        (void)Heard();
        while (IsShown("btn_next")) {
            ClickOn("btn_next");
        }
        ExpectTheEnd(Heard(), true, what);
        EXPECT_EQ(StateOf("LastGameHiScore"), TString("75")) << what;

        leave();
        ReachMainMenu();
        StepTime(1000);
        EXPECT_THAT(HeardSinceReady(), IsEmpty()) << what << ": the end is told once";
        EXPECT_TRUE(Game().GetCondition("level/story/ending")) << what << ": the story is over";
    }

    // A story that is over, of which the host has heard nothing.
    RunLua("Story.Forget()");
    SetDifficulty(Difficulty::Relaxed);
    Progress().clicks = 8;
    Progress().finds = 6;
    for (const char* condition :
         {"level/story/opening", "level/story/fenn_meet", "level/story/ending@begun", "level/story/ending"}) {
        Game().AddCondition(condition);
    }
    Relaunch();
    ReachMainMenu();
    StepTime(1000);
    ExpectTheEnd(HeardSinceReady(), false, "the next start");
    EXPECT_EQ(StateOf("LastGameHiScore"), "75");
    Relaunch();
    ReachMainMenu();
    StepTime(1000);
    EXPECT_THAT(HeardSinceReady(), IsEmpty()) << "the start after that";
}

// A host that pauses a session stands the game still, as the Pause key does: Twin Charms' hourglass waits,
// and runs out on time once the host lets the game go on. The host hears only of the player's own pauses.
TEST_F(PortalHost, TheHourglassStandsWhileTheHostPausesTheGame)
{
    using Nuvra::States::Minigames::MatchPairs::Card;
    using Nuvra::States::Minigames::MatchPairs::MGMatchPairs;
    Launch({"-zylom"});
    ReachMainMenu();
    HostSends(7);
    ClickOn("btn_puzzles");
    WaitForState("puzzleroom");
    ClickOn("play_matchpairs");
    WaitForState("mg_matchpairs");
    const auto& game = CurrentScene<MGMatchPairs>();
    ASSERT_TRUE(StepUntil([&] { return game.GetController().IsPlaying(); }));
    const Nuvra::StoneClock& clock = *game.GetController().GetClock();
    StepTime(2000);
    (void)Heard();

    const auto expectStands = [&](const char* what) {
        const uint32_t left = clock.GetTimeLeft();
        StepTime(100'000);
        EXPECT_FALSE(IsInState("continueplaying")) << what;
        EXPECT_EQ(clock.GetTimeLeft(), left) << what;
    };
    HostSends(4);
    expectStands("the host's pause");
    Card& card = *game.GetController().GetCards()->GetChildrenOfKind<Card>().front();
    ClickOn(card);
    EXPECT_FALSE(card.IsFaceUp()) << "a click while the host has the game paused";
    const uint32_t stood = clock.GetTimeLeft();
    HostSends(5);
    StepTime(1000);
    EXPECT_EQ(clock.GetTimeLeft(), stood - 1000) << "the hourglass runs on from where it stood";
    EXPECT_THAT(Heard(), IsEmpty()) << "the host's own pause is not the player's";

    // Neither pause ends the other, and the host hears of the player's pauses alone.
    PressPause();
    HostSends(4);
    PressPause();
    expectStands("the host's pause outlasts the player's");
    HostSends(5);
    PressPause();
    HostSends(4);
    HostSends(5);
    expectStands("the player's pause outlasts the host's");
    PressPause();
    EXPECT_THAT(Heard(), ElementsAre(kPaused, kResumed, kPaused, kResumed));

    const uint32_t left = clock.GetTimeLeft();
    ASSERT_GT(left, 500u);
    StepTime(left - 500);
    EXPECT_FALSE(IsInState("continueplaying")) << "no time went while the game stood";
    EXPECT_TRUE(StepUntil([] { return IsInState("continueplaying"); }, 2000)) << "the round runs out on time";
}

// Under this mode the link waits for the host from the game's first word until the host's first session; the
// game loads and asks for the name meanwhile, and a pause of the host's then holds nothing up.
TEST_F(PortalHost, AHostPauseBeforeTheFirstSessionHoldsNothingUp)
{
    Launch({"-msn"});
    HostSends(4);
    ASSERT_TRUE(StepUntil([] { return IsInState("newplayer"); }));
    Settle();
    Type("Wren");
    PressKey(Key::kEnter);
    WaitForState("mainmenu");
    HostSends(7);
    ClickOn("btn_play");
    WaitForState("difficulty");
}

TEST_F(PortalHost, TheUsageReportLearnsWhoPlayedAGameOnItsOwn)
{
    // A player who has played for nearly a quarter of an hour.
    Folder().Put("user/time.dat", TF50::TBinaryWriter().Write<uint32_t>(15 * 60'000 - 5000).Bytes());
    CollectUsage();
    Launch({});
    ReachMainMenu();
    ClickOn("btn_puzzles");
    WaitForState("puzzleroom");
    ClickOn("play_lightsout");
    WaitForState("mg_lightsout");
    StepTime(5000);
    EXPECT_THAT(Heard(), IsEmpty()) << "without a portal switch nothing goes to a host";
    Stop();
    EXPECT_THAT(UsageReport(), testing::Contains(MatchesRegex("Progress-15,[0-9]+,1")));
}

} // namespace
} // namespace ZKT::Test
