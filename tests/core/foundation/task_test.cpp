#include "core/foundation/animtask.h"
#include "core/foundation/clock.h"
#include "core/foundation/tasklist.h"
#include "core/platform/timesource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TF50 {
namespace {

class StepTask : public TAnimTask {
public:
    explicit StepTask(std::function<bool()> step) : m_step(std::move(step)) {}
    bool Animate() override { return m_step(); }

private:
    std::function<bool()> m_step;
};

class Tasks : public testing::Test {
protected:
    // The timer wraps around in the course of each test.
    Tasks() { TimeSource::Restart(TimeSource::Mode::Manual, UINT32_MAX - 20); }
    ~Tasks() override { TimeSource::Restart(TimeSource::Mode::RealTime); }

    /// A task that writes its letter into the trace and then does something.
    std::shared_ptr<StepTask> Add(
        char letter, const std::function<void()>& action = [] {})
    {
        return m_list.Emplace<StepTask>([this, letter, action] {
            m_trace += letter;
            action();
            return true;
        });
    }

    /// The letters of the tasks that run in an update after this much time.
    std::string After(int32_t milliseconds)
    {
        TimeSource::Advance(milliseconds);
        m_list.Run(TaskPhase::Update);
        return std::exchange(m_trace, {});
    }

    TTaskList m_list;
    std::string m_trace;
};

TEST_F(Tasks, AClockCountsOnlyWhileItRunsAndNeverBackwards)
{
    const auto clock = TClock::Create();
    TimeSource::Advance(10);
    EXPECT_TRUE(clock->Pause());
    clock->Resume();
    TimeSource::Advance(30);
    clock->Resume();
    EXPECT_FALSE(clock->Pause());
    TimeSource::Advance(500);
    clock->Resume();
    EXPECT_EQ(clock->GetTime(), 30u);

    TimeSource::Advance(-400);
    EXPECT_EQ(clock->GetTime(), 30u);
    TimeSource::Advance(5);
    EXPECT_EQ(clock->GetTime(), 35u);

    clock->Reset();
    TimeSource::Advance(5);
    EXPECT_EQ(clock->GetTime(), 0u);
}

TEST_F(Tasks, EachModeTreatsLostTimeInItsOwnWay)
{
    const std::vector<int32_t> gaps = {9, 26, 1, 4, 5, 2000, 9, 1};
    const struct {
        Repeat mode;
        std::vector<size_t> steps;
    } cases[] = {
        {Repeat::EveryFrame, {1, 1, 1, 1, 1, 1, 1, 1}},
        {Repeat::FromNow, {0, 1, 0, 0, 1, 1, 0, 1}},
        {Repeat::Accumulate, {0, 1, 1, 1, 1, 1, 0, 1}},
        {Repeat::CatchUp, {0, 3, 0, 1, 0, 1, 0, 1}},
    };
    for (const auto& [mode, expected] : cases) {
        m_list.Clear();
        Add('a')->SetPeriod(10, mode);
        std::vector<size_t> steps;
        for (const int32_t gap : gaps) {
            steps.push_back(After(gap).size());
        }
        EXPECT_EQ(steps, expected) << static_cast<int>(mode);
    }
}

TEST_F(Tasks, CatchingUpEndsEvenWhenEachStepTakesLongerThanThePeriod)
{
    Add('a', [] { TimeSource::Advance(15); })->SetPeriod(10, Repeat::CatchUp);
    EXPECT_EQ(After(30), "aaa");
}

TEST_F(Tasks, AWaitSurvivesAChangeOfClockAndTimeGoingBack)
{
    const auto task = Add('a');
    task->SetPeriod(100);
    EXPECT_EQ(After(60), "");
    const auto clock = TClock::Create();
    task->SetClock(clock);
    EXPECT_EQ(After(500), "");
    clock->Resume();
    EXPECT_EQ(After(39), "");
    EXPECT_EQ(After(1), "a");

    task->SetClock(nullptr);
    EXPECT_EQ(After(-50'000), "");
    EXPECT_EQ(After(100), "a");

    task->ClearWait();
    EXPECT_EQ(After(1000), "");
}

TEST_F(Tasks, ARunningTaskMayChangeItsListAndRunItAgain)
{
    const TTask* victim = nullptr;
    const TTask* self = nullptr;
    std::weak_ptr<TTask> alive;
    alive = Add('a', [&] {
        EXPECT_TRUE(m_list.Remove(victim));
        EXPECT_FALSE(m_list.Remove(victim));
        Add('d');
        m_list.Run(TaskPhase::Update);
        m_list.Remove(self);
        EXPECT_FALSE(alive.expired());
    });
    self = alive.lock().get();
    victim = Add('b').get();
    Add('c');

    EXPECT_EQ(After(1), "acdcd");
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(After(1), "cd");
}

TEST_F(Tasks, ATaskEndsByAnsweringFalseOrWithItsOwner)
{
    m_list.Emplace<StepTask>([] { return false; });
    TScopedTask<StepTask> owned;
    owned = Add('a', [&] { owned.Reset(); });
    owned->SetPeriod(10, Repeat::CatchUp);
    EXPECT_EQ(After(50), "a");
    EXPECT_EQ(m_list.GetCount(), 0u);

    const auto revived = Add('b');
    revived->Cancel();
    m_list.Add(revived);
    EXPECT_EQ(After(1), "b");
}

TEST_F(Tasks, TheDrawPassRunsOnlyThoseWhoAskForIt)
{
    Add('a');
    Add('b')->SetRunInDraw(true);
    m_list.Run(TaskPhase::Draw);
    EXPECT_EQ(m_trace, "b");
}

} // namespace
} // namespace TF50
