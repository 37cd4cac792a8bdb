#include "game/hud/clocks/clock.h"

#include "core/foundation/clock.h"

#include <algorithm>

namespace ZKT::Nuvra {

Clock::Clock(std::shared_ptr<TClock> timeSource) : m_timeSource(std::move(timeSource)) {}

void Clock::Start(uint32_t durationMs)
{
    m_endTime = m_timeSource->GetTime() + durationMs;
    m_state = State::Running;
}

void Clock::Pause()
{
    if (m_state == State::Running) {
        m_pauseTime = m_timeSource->GetTime();
        m_state = State::Paused;
    }
}

void Clock::Resume()
{
    if (m_state == State::Paused) {
        m_endTime += m_timeSource->GetTime() - m_pauseTime;
        m_state = State::Running;
    }
}

void Clock::Stop()
{
    m_endTime = 0;
    m_state = State::Stopped;
}

void Clock::ReduceTime(uint32_t milliseconds)
{
    m_endTime -= std::min(milliseconds, m_endTime);
}

uint32_t Clock::GetTimeLeft() const
{
    const uint32_t now = IsPaused() ? m_pauseTime : m_timeSource->GetTime();
    return m_endTime - std::min(now, m_endTime);
}

bool Clock::IsRunning() const
{
    return m_state == State::Running && !m_timeSource->IsPaused();
}

void Clock::Update()
{
    if (!IsRunning() || GetTimeLeft() > 0) {
        return;
    }
    Stop();
    // A copy, since the action may replace itself or destroy the clock.
    if (const Action onTimeUp = m_onTimeUp) {
        onTimeUp(*this, true);
    }
}

} // namespace ZKT::Nuvra
