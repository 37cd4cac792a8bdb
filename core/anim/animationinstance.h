#pragma once

#include <cstdint>
#include <memory>

namespace TF50 {

class TAnimation;
class TClock;

/// One playing of an animation: it keeps the animation's time against a clock, and can be paused.
class TAnimationInstance : public std::enable_shared_from_this<TAnimationInstance> {
public:
    /// Starts now. Without a clock it makes a running one of its own.
    TAnimationInstance(std::shared_ptr<TAnimation> animation, std::shared_ptr<TClock> clock);
    virtual ~TAnimationInstance();

    TAnimationInstance(const TAnimationInstance&) = delete;
    TAnimationInstance& operator=(const TAnimationInstance&) = delete;

    /// Starts over when the clock has been set back to before the start.
    virtual void Update();

    const std::shared_ptr<TAnimation>& GetAnimation() const { return m_animation; }
    virtual void SetAnimation(std::shared_ptr<TAnimation> animation);
    virtual void SetClock(std::shared_ptr<TClock> clock);

    /// Has no effect while the clock still reads 0.
    virtual void SetPaused(bool pause);
    bool IsPaused() const { return m_pausedAt != kRunning; }

    /// Seconds since the start, without the pauses.
    float GetTime() const;
    virtual void SetTime(float seconds);
    /// The clock's seconds since the start, kept between 0 and the animation's duration.
    float GetClampedTime() const;

    /// Lets go of the animation; the instance is of no more use.
    void Stop();

protected:
    uint32_t GetTimeMs() const;

private:
    static constexpr uint32_t kRunning = 0;

    /// Negative while the clock is before the start.
    int32_t GetClockSinceStart() const;

    std::shared_ptr<TAnimation> m_animation;
    std::shared_ptr<TClock> m_clock;
    uint32_t m_startTime;
    uint32_t m_pausedAt = kRunning;
};

} // namespace TF50
