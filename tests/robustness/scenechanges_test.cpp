#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/platform.h"
#include "core/foundation/tasklist.h"
#include "framework/display/displayobject.h"
#include "framework/states/state.h"
#include "tests/support/quillmerefixture.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace ZKT::Test {
namespace {

/// What a leak would make grow, counted when the game stands in the main menu.
struct Census {
    size_t objects = 0;
    size_t displayObjects = 0;
    size_t states = 0;
    size_t stackedStates = 0;
    size_t tasks = 0;
    size_t assets = 0;
    size_t scriptGlobals = 0;
    double scriptKilobytes = 0;
    // Reported, not compared: the allocators keep what they once had.
    long residentKilobytes = 0;

    bool operator==(const Census& other) const
    {
        return objects == other.objects && displayObjects == other.displayObjects && states == other.states &&
               stackedStates == other.stackedStates && tasks == other.tasks && assets == other.assets &&
               scriptGlobals == other.scriptGlobals;
    }

    std::string Show() const
    {
        char text[400];
        std::snprintf(
            text, sizeof text,
            "%zu objects, %zu of them displayed, %zu states (%zu on the stack), %zu tasks, %zu assets, "
            "%zu script globals; scripts use %.0f kB, the process %ld kB",
            objects, displayObjects, states, stackedStates, tasks, assets, scriptGlobals, scriptKilobytes,
            residentKilobytes);
        return text;
    }
};

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Goes from one scene to the next over the real content: the menus, the puzzle room with some of its games,
/// and places of the story. A tour of twenty changes ends where it began, in the main menu.
class SceneChanges : public QuillmereFixture {
protected:
    static constexpr int kToursBetween = 9;
    /// What the script heap may gain from one count to the next without a leak: its allocator rounds.
    static constexpr double kScriptSlack = 1.05;

    SceneChanges()
    {
        const auto openMenu = [this](const char* line) {
            return [this, line] {
                RunLua(line);
                Settle();
            };
        };
        const auto playGame = [this](const std::string& game) {
            return [this, game] {
                ClickOn("play_" + game);
                WaitForState("mg_" + game);
            };
        };
        const auto visit = [this](const std::string& place) {
            return [this, place] { OpenLevel("level/story/" + place + ".lua"); };
        };
        const auto mainMenu = [this] {
            RunLua("GoToMainMenu()");
            WaitForState("mainmenu");
        };
        const auto puzzleRoom = [this] {
            RunLua("OpenPuzzleRoom()");
            WaitForState("puzzleroom");
        };
        m_tour = {openMenu("OpenOptions()"),
                  mainMenu,
                  openMenu("PushNavLevel('level/menus/players.lua')"),
                  mainMenu,
                  openMenu("ShowCredits()"),
                  mainMenu,
                  openMenu("PushNavLevel('level/menus/difficulty.lua')"),
                  mainMenu,
                  puzzleRoom,
                  playGame("jigsaw"),
                  puzzleRoom,
                  playGame("marblefire"),
                  puzzleRoom,
                  openMenu("OpenPauseMenu()"),
                  mainMenu,
                  visit("island"),
                  visit("square"),
                  visit("library"),
                  visit("jetty"),
                  mainMenu};
    }

    void Tour()
    {
        for (const auto& change : m_tour) {
            change();
        }
        // Let the last scene's deferred deletions and its transition finish.
        Step(4);
    }

    Census Count() const
    {
        // Compiled traces pile up as the game runs, up to the compiler's limit, and live on the script heap.
        RunLua("jit.flush() collectgarbage('collect')");
        Census census;
        census.objects = Core::Object::CountLive();
        census.displayObjects = Core::Object::CountLive(Core::DisplayObject::ClassId());
        census.states = Core::Object::CountLive(Core::State::ClassId());
        census.stackedStates = Game().GetStateMachine().GetStates().size();
        const TPlatform& platform = *TPlatform::Instance();
        census.tasks = platform.GetTaskList().GetCount() + platform.GetResetTaskList().GetCount();
        census.assets = GetAssetManager()->CountLive();
        census.scriptGlobals = std::stoul(
            Evaluate("(function() local n = 0 for _ in pairs(_G) do n = n + 1 end return n end)()").Str());
        census.scriptKilobytes = std::stod(Evaluate("collectgarbage('count')").Str());
        census.residentKilobytes = ResidentKilobytes();
        return census;
    }

    std::vector<std::function<void()>> m_tour;
};

TEST_F(SceneChanges, LeaveNoObjectsTasksOrStatesBehind)
{
    ReachMainMenu();
    SetDifficulty(Difficulty::Relaxed);
    ASSERT_EQ(m_tour.size(), 20u);

    Tour();
    const Census after20 = Count();
    for (int tour = 0; tour < kToursBetween; ++tour) {
        Tour();
    }
    const Census after200 = Count();

    std::printf("After 20 scene changes: %s\nAfter 200 scene changes: %s\n", after20.Show().c_str(),
                after200.Show().c_str());
    RecordProperty("resident_kB_after_20", std::to_string(after20.residentKilobytes));
    RecordProperty("resident_kB_after_200", std::to_string(after200.residentKilobytes));
    EXPECT_EQ(after20, after200) << "after 20: " << after20.Show() << "\nafter 200: " << after200.Show();
    EXPECT_LE(after200.scriptKilobytes, after20.scriptKilobytes * kScriptSlack);
}

} // namespace
} // namespace ZKT::Test
