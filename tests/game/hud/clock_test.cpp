#include "core/foundation/clock.h"
#include "core/platform/timesource.h"
#include "game/hud/clocks/gameclock.h"
#include "game/hud/clocks/stoneclock.h"
#include "tests/game/hud/hudfixture.h"

namespace ZKT::Test {
namespace {

using namespace Nuvra;

class ClockTest : public HudFixture {
protected:
    /// What the clock shows after that much more time.
    template <class AnyClock>
    TString LabelAfter(AnyClock& clock, uint32_t milliseconds)
    {
        TimeSource::Advance(milliseconds);
        clock.Update();
        return clock.GetLabel();
    }
};

TEST_F(ClockTest, GameClocksCountUpAndDown)
{
    OpenScene("", "GameClock{ name = 'up' }, GameCountDownClock{ name = 'down', endTime = 30000 }");
    auto& up = Find<GameClock>("up");
    auto& down = Find<GameClock>("down");
    EXPECT_EQ(LabelAfter(up, 5000), "00:00:00");

    down.Start();
    EXPECT_EQ(LabelAfter(down, 1), "00:00:30");
    EXPECT_EQ(LabelAfter(down, 29'000), "00:00:01");
    EXPECT_EQ(LabelAfter(down, 5000), "00:00:00");
    up.Start();
    EXPECT_EQ(LabelAfter(up, 90'123'000), "25:02:03");
}

TEST_F(ClockTest, TheStoneClockPausesAndTellsOnceThatTheTimeIsUp)
{
    OpenScene();
    StoneClock& clock = Bar().CreateStoneClock();
    clock.CreateVisuals({0, 0, 100, 100});
    int timesUp = 0;
    clock.SetAction([&](Clock&, bool) { ++timesUp; });

    clock.Start(65'000);
    EXPECT_EQ(clock.GetLabel(), "01:05");
    EXPECT_EQ(LabelAfter(clock, 5500), "01:00");
    Photograph("hud-stone-clock");
    for (int again = 0; again < 2; ++again) {
        clock.Pause();
        EXPECT_EQ(LabelAfter(clock, 100'000), "01:00");
    }
    clock.Resume();
    EXPECT_EQ(LabelAfter(clock, 58'000), "00:02");
    EXPECT_EQ(LabelAfter(clock, 1500), "00:00");
    clock.Update();
    EXPECT_EQ(timesUp, 1);

    clock.Start(3000);
    clock.ReduceTime(10'000'000);
    clock.Update();
    EXPECT_EQ(timesUp, 2) << "a penalty beyond the clock's own time";
}

} // namespace
} // namespace ZKT::Test
