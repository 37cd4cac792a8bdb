#pragma once

#include "core/foundation/task.h"

#include <cstdint>
#include <memory>

namespace TF50 {

class TClock;

/// How a periodic task chooses its next time.
enum class Repeat {
    EveryFrame = 0, ///< Runs in every update, whatever the period.
    FromNow = 1,    ///< One period after each run.
    Accumulate = 2, ///< One period after the time it was due, at most once per update.
    CatchUp = 3,    ///< Likewise, but steps as often as it takes to make up for lost time.
};

/// A task that steps at a period, on a clock or else on the engine's timer. A new one is due at once and runs
/// every frame until it is given a period.
class TAnimTask : public TTask {
    TF50_CLASS(TAnimTask, TTask);

public:
    explicit TAnimTask(std::shared_ptr<TClock> clock = nullptr);

    bool IsReady(TaskPhase phase) override;
    /// Schedules the next run and calls `Animate`. Time lost beyond a second is not made up for.
    bool Run() override;
    /// One step. Returning false ends the task.
    virtual bool Animate() { return true; }

    /// Schedules the next run one period from now.
    void SetPeriod(uint32_t milliseconds, Repeat mode = Repeat::FromNow);
    /// Unschedules the task until the next `SetPeriod`; it stays on its list.
    void ClearWait() { m_scheduled = false; }
    /// Makes the task ready in every draw pass as well.
    void SetRunInDraw(bool runInDraw) { m_runInDraw = runInDraw; }

    /// Changes the clock (null: the engine's timer) and keeps the delay that remains.
    void SetClock(std::shared_ptr<TClock> clock);
    const std::shared_ptr<TClock>& GetClock() const { return m_clock; }
    uint32_t Now() const;

private:
    int32_t GetLateness() const;
    bool IsDue() const;
    void ScheduleNext();

    std::shared_ptr<TClock> m_clock;
    uint32_t m_nextTime = 0;
    uint32_t m_period = 0;
    Repeat m_mode = Repeat::EveryFrame;
    bool m_scheduled = true;
    bool m_runInDraw = false;
};

} // namespace TF50
