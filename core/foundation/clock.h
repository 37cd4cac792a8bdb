#pragma once

#include "core/foundation/classid.h"

#include <cstdint>
#include <memory>

namespace TF50 {

/// A pausable millisecond clock that follows the engine's timer. It never runs backwards, even when the timer
/// does. Main thread only.
class TClock {
    TF50_ROOT_CLASS(TClock);

public:
    /// A new clock, paused at time 0.
    static std::shared_ptr<TClock> Create();
    virtual ~TClock() = default;

    /// Lets the time run on from where it was frozen.
    virtual void Resume();
    /// Freezes the time. Returns whether it was frozen already.
    virtual bool Pause();
    /// Back to time 0, paused.
    virtual void Reset();
    virtual uint32_t GetTime() const;

    bool IsPaused() const { return m_paused; }

private:
    void CatchUp() const;

    mutable uint32_t m_time = 0;
    mutable uint32_t m_lastTimer = 0;
    bool m_paused = true;
};

} // namespace TF50
