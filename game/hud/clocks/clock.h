#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <functional>

namespace TF50 {
class TClock;
}

namespace ZKT::Nuvra {

/// A time limit, which stands still while its time source does. It draws nothing, and starts stopped.
class Clock : public Core::DisplayObjectContainer {
    TF50_CLASS(Clock, DisplayObjectContainer);

public:
    /// Hears that the time is up. The clock has stopped by then, and may be restarted or destroyed.
    using Action = std::function<void(Clock& clock, bool timeUp)>;

    explicit Clock(std::shared_ptr<TClock> timeSource);

    void SetAction(Action onTimeUp) { m_onTimeUp = std::move(onTimeUp); }
    virtual void Start(uint32_t durationMs);
    virtual void Pause();
    virtual void Resume();
    virtual void Stop();
    /// A penalty. If it takes all the time that is left, the next update ends the clock.
    virtual void ReduceTime(uint32_t milliseconds);

    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    uint32_t GetTimeLeft() const;

    void Update() override;

protected:
    bool IsRunning() const;

private:
    enum class State { Stopped, Running, Paused };

    const std::shared_ptr<TClock> m_timeSource;
    Action m_onTimeUp;
    State m_state = State::Stopped;
    uint32_t m_endTime = 0;
    uint32_t m_pauseTime = 0;
};

} // namespace ZKT::Nuvra
