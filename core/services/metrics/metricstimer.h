#pragma once

#include <cstdint>

namespace TF50 {

/// A stopwatch on engine time. It starts out stopped at zero.
class TMetricsTimer {
public:
    /// Runs on from the time it holds.
    void Start();
    void Stop();
    void Restart();
    /// Stops it at that time. A negative number makes it run, as if started at that engine time negated.
    void Set(int32_t milliseconds);

    int32_t GetMilliseconds() const;

private:
    /// The time itself while it is stopped, else its distance from the engine time.
    uint32_t m_offset = 0;
    bool m_running = false;
};

} // namespace TF50
