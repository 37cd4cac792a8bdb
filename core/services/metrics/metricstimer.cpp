#include "core/services/metrics/metricstimer.h"

#include "core/foundation/platform.h"

#include <algorithm>

namespace TF50 {

void TMetricsTimer::Start()
{
    if (!m_running) {
        m_offset -= TPlatform::GetTimer();
        m_running = true;
    }
}

void TMetricsTimer::Stop()
{
    Set(GetMilliseconds());
}

void TMetricsTimer::Restart()
{
    Set(0);
    Start();
}

void TMetricsTimer::Set(int32_t milliseconds)
{
    m_offset = static_cast<uint32_t>(milliseconds);
    m_running = milliseconds < 0;
}

int32_t TMetricsTimer::GetMilliseconds() const
{
    // The end of a host pause takes the engine time back, to before a timer that was started during it.
    return std::max(static_cast<int32_t>(m_running ? TPlatform::GetTimer() + m_offset : m_offset), 0);
}

} // namespace TF50
