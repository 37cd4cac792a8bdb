#include "core/foundation/clock.h"

#include "core/platform/timesource.h"

#include <algorithm>
#include <utility>

namespace TF50 {

std::shared_ptr<TClock> TClock::Create()
{
    return std::make_shared<TClock>();
}

void TClock::Resume()
{
    CatchUp();
    m_paused = false;
}

bool TClock::Pause()
{
    CatchUp();
    return std::exchange(m_paused, true);
}

void TClock::Reset()
{
    m_time = 0;
    m_paused = true;
}

uint32_t TClock::GetTime() const
{
    CatchUp();
    return m_time;
}

void TClock::CatchUp() const
{
    const uint32_t timer = TimeSource::Now();
    const auto elapsed = static_cast<int32_t>(timer - std::exchange(m_lastTimer, timer));
    if (!m_paused) {
        m_time += static_cast<uint32_t>(std::max(elapsed, 0));
    }
}

} // namespace TF50
