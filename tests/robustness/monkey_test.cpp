#include "core/foundation/platform.h"
#include "core/platform/system.h"
#include "framework/aspectratioadjuster.h"
#include "framework/display/descendants.h"
#include "framework/display/interactiveobject.h"
#include "framework/settings.h"
#include "tests/support/quillmerefixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

namespace ZKT::Test {
namespace {

// Random input for every screen of the game, one place to a test. The environment sets the length and the
// seed:
//   NUVRA_MONKEY_EVENTS   events for each place (60 when unset)
//   NUVRA_MONKEY_SEED     the seed; a seed and a count give the same events on every run (1 when unset)
//   NUVRA_MONKEY_TRACE    when set, every event is printed before it is sent, to replay a crash
//   NUVRA_REDRAW_EVERY    every one of this many frames is drawn and compared with the same frame drawn whole
//                         (4 when unset); 0 draws none, which is quicker

constexpr int kDefaultEvents = 60;
constexpr uint32_t kDefaultSeed = 1;
/// Every one of this many frames is drawn and compared with the frame drawn whole: a stale area stays stale
/// until something draws over it, so a frame in four finds it, at a quarter of the cost.
constexpr int kRedrawCheckPeriod = 4;
/// A screen that takes no input for this long has stopped answering.
constexpr uint32_t kAnswerLimitMs = 60'000;
/// After this many events elsewhere the monkey is led back to its place.
constexpr int kAwayLimit = 120;
/// When one event, or one return to the place, takes this long on the clock on the wall, the game hangs.
constexpr auto kHangLimit = std::chrono::minutes(5);
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kRecentEvents = 24;

constexpr int kKeys[] = {Key::kEscape,
                         Key::kEnter,
                         Key::kSpace,
                         Key::kTab,
                         Key::kBackspace,
                         Key::kDelete,
                         Key::kUp,
                         Key::kDown,
                         Key::kLeft,
                         Key::kRight,
                         Key::kHome,
                         Key::kEnd,
                         Key::kPageUp,
                         Key::kPageDown,
                         Key::kF1,
                         Key::kF1 + 3,
                         Key::kF1 + 10,
                         'a',
                         'z',
                         '1'};
constexpr const char* kTexts[] = {"a", "Z", "7", " ", "é", "'", "\"", "%s", "\\", "ww"};

const std::filesystem::path& Assets()
{
    static const std::filesystem::path assets = GetProgramPath().parent_path() / "assets";
    return assets;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The story's level, which holds its places, and the pages that are screens of their own.
constexpr const char* kStoryRoot = "root";
constexpr std::string_view kStoryScreens[] = {"opening", "ending"};

/// The menus that the main menu leads to, each with the script line that opens it there.
struct Menu {
    const char* name;
    const char* open;
};
constexpr Menu kMenus[] = {{"options", "OpenOptions()"},
                           {"players", "PushNavLevel('level/menus/players.lua')"},
                           {"difficulty", "PushNavLevel('level/menus/difficulty.lua')"},
                           {"credits", "ShowCredits()"},
                           {"confirm", "ConfirmQuit()"}};

/// Every place: the fresh start, the main menu, its menus, the puzzle room, its games and the story's places.
std::vector<std::string> Places()
{
    std::vector<std::string> places{"splash", "mainmenu"};
    for (const Menu& menu : kMenus) {
        places.emplace_back(menu.name);
    }
    places.emplace_back("puzzleroom");
    places.emplace_back("pausemenu");
    const std::string games = ReadFile(Assets() / "level/puzzleroom/games.lua");
    const std::regex quoted("\"([a-z0-9_]+)\"");
    for (auto match = std::sregex_iterator(games.begin(), games.end(), quoted);
         match != std::sregex_iterator(); ++match) {
        places.push_back("mg_" + (*match)[1].str());
    }
    std::vector<std::string> story;
    if (std::filesystem::is_directory(Assets() / "level/story")) {
        for (const auto& entry : std::filesystem::directory_iterator(Assets() / "level/story")) {
            if (entry.path().extension() == ".lua" && entry.path().stem() != kStoryRoot) {
                story.push_back("story_" + entry.path().stem().string());
            }
        }
    }
    std::ranges::sort(story);
    places.insert(places.end(), story.begin(), story.end());
    return places;
}

int EnvironmentNumber(const char* name, int otherwise)
{
    const char* const value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

/// Ends the program when the game stops moving on, since a hang cannot fail a test from inside.
class Watchdog {
public:
    explicit Watchdog(std::string place) : m_place(std::move(place)), m_thread([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void Beat(int event)
    {
        std::lock_guard lock(m_mutex);
        m_event = event;
        m_lastBeat = std::chrono::steady_clock::now();
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::seconds(5));
            if (!m_done && std::chrono::steady_clock::now() - m_lastBeat > kHangLimit) {
                std::fprintf(stderr, "The game hangs in %s at event %d\n", m_place.c_str(), m_event);
                std::abort();
            }
        }
    }

    std::string m_place;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    int m_event = -1;
    std::chrono::steady_clock::time_point m_lastBeat = std::chrono::steady_clock::now();
    std::thread m_thread;
};

class Monkey : public QuillmereFixture, public testing::WithParamInterface<std::string> {
protected:
    Monkey()
        : QuillmereFixture(Launch::Now, RedrawCheckPeriod(kRedrawCheckPeriod)), m_place(GetParam()),
          m_random(Seed())
    {
        // A frame that the redraw check finds wrong is told with the events that led to it.
        Options().describePlace = [this] { return Context(m_event); };
    }

    static uint32_t Seed()
    {
        return static_cast<uint32_t>(EnvironmentNumber("NUVRA_MONKEY_SEED", kDefaultSeed));
    }

    void Play(int events)
    {
        Watchdog watchdog(m_place);
        EnterPlace();
        if (HasFatalFailure()) {
            return;
        }
        uint32_t silentMs = 0;
        int away = 0;
        for (int event = 0; event < events; ++event) {
            m_event = event;
            watchdog.Beat(event);
            if (HasQuit() || away > kAwayLimit) {
                Note("back to " + m_place + " from " + Describe());
                try {
                    EnterPlace();
                } catch (const std::exception& error) {
                    FAIL() << error.what() << ", on the way " << Context(event);
                }
                if (HasFatalFailure()) {
                    return;
                }
                away = 0;
            }
            const uint32_t before = TimeMs();
            SendRandomEvent();
            silentMs = TakesInput() ? 0 : silentMs + (TimeMs() - before);
            ASSERT_LT(silentMs, kAnswerLimitMs) << Context(event);
            away = IsHome() ? 0 : away + 1;
        }
    }

    std::string Context(int event) const
    {
        std::string context = "in " + m_place + " at event " + std::to_string(event) + " of seed " +
                              std::to_string(Seed()) + ", on screen " + Describe() + "; the last events:\n";
        for (const std::string& line : m_recent) {
            context += "  " + line + "\n";
        }
        return context;
    }

private:
    // Getting there.

    void EnterPlace()
    {
        if (HasQuit()) {
            ASSERT_TRUE(Restart());
        }
        // The way back clicks where the objects are in the game, which is where they are on a window.
        if (Core::Settings::Instance()->IsFullScreen()) {
            PressKey(Key::kEnter, Modifier::kAlt);
        }
        if (m_place == "splash") {
            if (!IsInState("splash")) {
                ASSERT_TRUE(Restart());
            }
            return;
        }
        if (!HasPlayer()) {
            // The monkey may have removed every player, and the way to the name entry starts at the splash
            // screen.
            ASSERT_TRUE(Restart());
            ReachMainMenu();
        } else {
            RunLua("GoToMainMenu()");
            WaitForState("mainmenu");
        }
        if (m_place == "mainmenu") {
            return;
        }
        for (const Menu& menu : kMenus) {
            if (m_place == menu.name) {
                RunLua(menu.open);
                Settle();
                m_home = CurrentState();
                return;
            }
        }
        SetDifficulty(Difficulty::Relaxed);
        if (m_place.starts_with("story_")) {
            EnterStory(m_place.substr(6));
            m_home = CurrentState();
            return;
        }
        RunLua("OpenPuzzleRoom()");
        WaitForState("puzzleroom");
        if (m_place == "pausemenu") {
            RunLua("OpenPauseMenu()");
            Settle();
            m_home = CurrentState();
        } else if (m_place.starts_with("mg_")) {
            ClickOn("play_" + m_place.substr(3));
            WaitForState(m_place);
        }
    }

    /// The pages stand alone; the diary lies over a place, and every other scene takes the place of one.
    void EnterStory(const std::string& scene)
    {
        const TString script = "level/story/" + scene + ".lua";
        if (std::ranges::find(kStoryScreens, scene) != std::end(kStoryScreens)) {
            OpenLevel(script);
            return;
        }
        RunLua("AddCondition(Story.begun)");
        OpenLevel(std::string("level/story/") + kStoryRoot + ".lua");
        RunLua(scene == "diary" ? TString("OpenDiary()") : "SwapTopNavLevel('" + script + "')");
        Settle();
    }

    bool HasPlayer() const { return Evaluate("GetNumUsers()") != "0"; }

    static TString CurrentState()
    {
        const auto scene = Game().GetCurrentScene();
        return scene ? scene->GetName() : TString();
    }

    bool IsHome() const
    {
        return m_home.IsEmpty() ? IsInState(m_place) : IsInState(m_home) || IsInState(m_place);
    }

    static std::string Describe() { return "\"" + CurrentState().Str() + "\""; }

    // The events.

    void SendRandomEvent()
    {
        const int kind = Pick(100);
        if (kind < 35) {
            const TPoint point = RandomPoint();
            Note("click " + Show(point));
            Click(point);
        } else if (kind < 50) {
            const TPoint from = RandomPoint();
            const TPoint to =
                Pick(2) ? RandomPoint() : TPoint{from.x + Pick(121) - 60, from.y + Pick(121) - 60};
            const int steps = 1 + Pick(8);
            Note("drag " + Show(from) + " to " + Show(to) + " in " + std::to_string(steps));
            Drag(from, to, steps);
        } else if (kind < 60) {
            const TPoint point = AnyPoint();
            Note("move " + Show(point));
            MouseMove(point);
            Step();
        } else if (kind < 75) {
            const int key = kKeys[Pick(std::size(kKeys))];
            const int modifiers = Pick(8) == 0 ? Modifier::kShift << Pick(3) : 0;
            Note("key " + std::to_string(key) + " with " + std::to_string(modifiers));
            PressKey(key, modifiers);
        } else if (kind < 82) {
            const char* const text = kTexts[Pick(std::size(kTexts))];
            Note(std::string("type ") + text);
            Type(text);
        } else if (kind < 86) {
            const auto button = static_cast<MouseButton>(Pick(5));
            const TPoint point = AnyPoint();
            Note("button " + std::to_string(static_cast<int>(button)) + " at " + Show(point));
            Send({.type = EventType::MouseButton, .parameter = static_cast<int32_t>(button), .point = point});
            Step();
        } else if (kind < 88) {
            const TPoint point = AnyPoint();
            Note("half a click at " + Show(point));
            if (Pick(2)) {
                MouseDown(point);
            } else {
                MouseUp(point);
            }
            Step();
        } else if (kind < 89) {
            const int active = Pick(2);
            Note("activate " + std::to_string(active));
            Send({.type = EventType::Activate, .parameter = active});
            Step();
        } else if (kind < 90) {
            Note("leave the window");
            Send({.type = EventType::MouseLeave});
            Step();
        } else if (kind < 91 && Pick(4) == 0) {
            Note("close the window");
            Send({.type = EventType::Close});
            Step();
        } else {
            const int frames = 1 + Pick(Pick(4) == 0 ? 200 : 20);
            Note("wait " + std::to_string(frames));
            Step(frames);
        }
    }

    /// Mostly a point on something that takes input, as a player aims; otherwise anywhere on the screen.
    TPoint RandomPoint()
    {
        if (Pick(3) == 0) {
            return AnyPoint();
        }
        std::vector<Core::InteractiveObject*> targets;
        for (Core::InteractiveObject* object :
             Core::GetDescendantsOfKind<Core::InteractiveObject>(CurrentScene().GetRootContainer())) {
            if (object->TakesInput() && object->IsVisibleInHierarchy()) {
                targets.push_back(object);
            }
        }
        if (targets.empty()) {
            return AnyPoint();
        }
        const TRect bounds = targets[Pick(targets.size())]->GetGlobalBounds();
        if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) {
            return AnyPoint();
        }
        const TPoint point = OnScreen(
            {bounds.left + Pick(bounds.right - bounds.left), bounds.top + Pick(bounds.bottom - bounds.top)});
        return {std::clamp(point.x, 0, kScreenWidth - 1), std::clamp(point.y, 0, kScreenHeight - 1)};
    }

    /// Full screen on a wide display narrows the game between side bars.
    static TPoint OnScreen(TPoint point)
    {
        if (!Core::Settings::Instance()->IsFullScreen()) {
            return point;
        }
        const Core::AspectRatioAdjuster& adjuster = Core::AspectRatioAdjuster::Instance();
        return {adjuster.GetXOffset() + static_cast<int>(static_cast<float>(point.x) * adjuster.GetScale()),
                point.y};
    }

    TPoint AnyPoint()
    {
        // A little beyond the edges too, where the pointer goes when the window is larger than the game.
        return {static_cast<int>(Pick(kScreenWidth + 40)) - 20,
                static_cast<int>(Pick(kScreenHeight + 40)) - 20};
    }

    int Pick(size_t count)
    {
        return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(m_random));
    }

    static std::string Show(TPoint point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

    void Note(std::string line)
    {
        if (std::getenv("NUVRA_MONKEY_TRACE")) {
            std::fprintf(stderr, "%s: %s\n", m_place.c_str(), line.c_str());
        }
        m_recent.push_back(std::move(line));
        if (m_recent.size() > kRecentEvents) {
            m_recent.pop_front();
        }
    }

    static uint32_t TimeMs() { return TPlatform::GetTimer(); }

    std::string m_place;
    int m_event = -1;
    TString m_home;
    std::mt19937 m_random;
    std::deque<std::string> m_recent;
};

TEST_P(Monkey, KeepsAnsweringRandomInput)
{
    Play(EnvironmentNumber("NUVRA_MONKEY_EVENTS", kDefaultEvents));
    // A script error is a fault of the content, shown here, but the monkey looks for what stops the game.
    const std::string problems = LogProblems();
    if (!problems.empty()) {
        std::printf("The log of %s tells of problems:\n%s", GetParam().c_str(), problems.c_str());
    }
    ClearLog();
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, Monkey, testing::ValuesIn(Places()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace ZKT::Test
