#include "adventure/events/timedeventmovieclip.h"
#include "adventure/interactivemovieclip.h"
#include "adventure/states/interactivelevel.h"
#include "adventure/thought.h"
#include "core/script/script.h"
#include "tests/adventure/adventurefixture.h"

#include <set>

namespace ZKT::FreeNavigationLibrary {
namespace {

class TimedEventTest : public Test::AdventureFixture {
protected:
    /// Opens a level whose one event, "bell", is due after 1200 ms and counts its firings.
    void Open(const std::string& keys, const std::string& type = "NavigationLevel")
    {
        WriteLevel(
            "w/hall.lua",
            R"(ZktContainer{name = "MainContainer", InteractiveMovieClip{name = "bird", repeatCount = 0}},
                      available_timed_events = {{type = "no_such_type"},
                      {type = "timed_pop_up", name = "bell", lua_command = "gRings = gRings + 1",
                       event_time_in_miliseconds_before_action = 1200, )" +
                keys + "}}",
            type);
        RunLua("gRings = 0; GameToSingleState('SwapToNavLevel', 'w/hall.lua')");
    }
};

TEST_F(TimedEventTest, FiresOncePerGameOncePerVisitOrRepeatedly)
{
    const struct {
        const char* keys;
        const char* firstVisit;
        const char* secondVisit;
    } cases[] = {{"", "1", "0"},
                 {"once = false", "1", "1"},
                 {"repeat_event = true", "2", "0"},
                 {"conditions = {'night'}", "0", "0"}};
    for (const auto& [keys, firstVisit, secondVisit] : cases) {
        Progress().conditions.clear();
        Open(keys);
        StepTime(3500);
        EXPECT_EQ(Evaluate("gRings"), firstVisit) << keys;
        Open(keys);
        StepTime(3500);
        EXPECT_EQ(Evaluate("gRings"), secondVisit) << keys;
    }
}

TEST_F(TimedEventTest, WaitsAWholeDelayForItsConditionsAndNotWhileCovered)
{
    WriteLevel("w/desk.lua");
    Open("conditions = {'night', ''}");
    StepTime(1600);
    Game().AddCondition("night");
    RunLua("PushIntoTopNavLevel('w/desk.lua')");
    StepTime(5000);
    RunLua("PopTopNavLevel()");
    StepTime(1000);
    EXPECT_EQ(Evaluate("gRings"), "0");
    StepTime(600);
    EXPECT_EQ(Evaluate("gRings"), "1");
    EXPECT_TRUE(Game().GetCondition("_TIMED_EVENT_bell"));
}

TEST_F(TimedEventTest, WaitsOutATimePauseAndThenOnlyTheRestOfItsDelay)
{
    constexpr uint32_t kPausedAtMs = 480;
    // The time of the frames that ran until the bell rang, not counting those of the pause.
    const auto timeToRing = [this](bool pause) {
        Progress().conditions.clear();
        Open("");
        uint32_t passed = 0;
        for (; Evaluate("gRings") == "0" && passed < 5000; passed += kFrameMs) {
            if (pause && passed == kPausedAtMs) {
                PressPause();
                StepTime(4000);
                EXPECT_EQ(Evaluate("gRings"), "0");
                PressPause();
            }
            Step();
        }
        return passed;
    };
    const uint32_t unpaused = timeToRing(false);
    ASSERT_GT(unpaused, kPausedAtMs);
    EXPECT_EQ(timeToRing(true), unpaused);
}

TEST_F(TimedEventTest, MayCloseItsOwnLevel)
{
    Open("repeat_event = true, lua_command = 'PopState(); gRings = gRings + 1'");
    StepTime(3500);
    EXPECT_EQ(OpenLevels(), "");
    EXPECT_EQ(Evaluate("gRings"), "1");
}

TEST_F(TimedEventTest, ShowsAThoughtOnlyInAnInteractiveLevel)
{
    const std::string thought = "type = 'timed_thought', thought = 'cold'";
    Open(thought);
    StepTime(1600);
    EXPECT_FALSE(Game().GetCondition("_TIMED_EVENT_bell"));

    Open(thought, "InteractiveLevel");
    StepTime(1600);
    EXPECT_EQ(Level<States::InteractiveLevel>().GetThoughts()->GetText(), "Missing: msg_thoughts_cold");
}

TEST_F(TimedEventTest, SwitchesMovieClipsAfterAVaryingDelay)
{
    Open("");
    const auto load = [&](TimedEventMovieClip& event, const TString& keys) {
        RunLua("gEvent = {event_time_in_miliseconds_before_action = 1000, " + keys + "}");
        return event.Load(*GetWindowScript()->GetGlobalTable("gEvent"), Level());
    };
    const struct {
        const char* range;
        std::set<int> delays;
    } cases[] = {{"randomMinVariant = -1, randomMaxVariant = 1", {999, 1000, 1001}},
                 {"randomMinVariant = 2000, randomMaxVariant = 1000", {1000}},
                 {"randomMinVariant = -3000, randomMaxVariant = -2000", {0}}};
    for (const auto& [range, delays] : cases) {
        TimedEventMovieClip event;
        EXPECT_FALSE(load(event, range));
        std::set<int> seen;
        for (int count = 0; count < 100; ++count) {
            seen.insert(event.GetDelay());
        }
        EXPECT_EQ(seen, delays) << range;
    }

    TimedEventMovieClip event;
    ASSERT_TRUE(load(event, "interactive_movie_clips = {'bird', 'bird', 'MainContainer'}"));
    const auto& bird = Find<Core::InteractiveMovieClip>("bird");
    event.Fire();
    EXPECT_TRUE(bird.IsActive());
    event.Fire();
    EXPECT_FALSE(bird.IsActive());
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary
