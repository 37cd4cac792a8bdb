#include "core/foundation/animtask.h"

#include "core/foundation/clock.h"
#include "core/platform/timesource.h"

#include <cstdint>
#include <utility>

namespace TF50 {
namespace {

/// A task that is later than this forgets the time it has lost.
constexpr int32_t kMaxLatenessMs = 1000;

} // namespace

TAnimTask::TAnimTask(std::shared_ptr<TClock> clock) : m_clock(std::move(clock)), m_nextTime(Now()) {}

bool TAnimTask::IsReady(TaskPhase phase)
{
    if (phase == TaskPhase::Draw) {
        return m_runInDraw;
    }
    // A wait longer than the period means that time has gone backwards; do not sit out the difference.
    if (-int64_t{GetLateness()} > int64_t{m_period}) {
        m_nextTime = Now() + m_period;
    }
    return IsDue();
}

bool TAnimTask::Run()
{
    // Only the time lost before this run is made up for, or steps slower than the period would never end.
    const uint32_t start = Now();
    do {
        ScheduleNext();
        if (!Animate()) {
            return false;
        }
    } while (m_mode == Repeat::CatchUp && m_period > 0 && !IsCancelled() && IsDue() &&
             static_cast<int32_t>(start - m_nextTime) >= 0);
    return true;
}

void TAnimTask::SetPeriod(uint32_t milliseconds, Repeat mode)
{
    m_period = milliseconds;
    m_mode = mode;
    m_nextTime = Now() + milliseconds;
    m_scheduled = true;
}

void TAnimTask::SetClock(std::shared_ptr<TClock> clock)
{
    const uint32_t remaining = m_nextTime - Now();
    m_clock = std::move(clock);
    m_nextTime = Now() + remaining;
}

uint32_t TAnimTask::Now() const
{
    return m_clock ? m_clock->GetTime() : TimeSource::Now();
}

int32_t TAnimTask::GetLateness() const
{
    return static_cast<int32_t>(Now() - m_nextTime);
}

bool TAnimTask::IsDue() const
{
    return m_scheduled && (m_mode == Repeat::EveryFrame || GetLateness() >= 0);
}

void TAnimTask::ScheduleNext()
{
    const bool accumulates = m_mode == Repeat::Accumulate || m_mode == Repeat::CatchUp;
    m_nextTime = (accumulates && GetLateness() <= kMaxLatenessMs ? m_nextTime : Now()) + m_period;
}

} // namespace TF50
