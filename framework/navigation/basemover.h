#pragma once

#include "framework/display/displayobject.h"
#include "framework/objectref.h"

#include <cstdint>
#include <optional>

namespace ZKT::Core {

/// Moves a display object at a speed that an acceleration changes and a limit caps. Derived classes say where
/// a step takes it. The units are pixels and seconds.
class BaseMover {
public:
    /// In place of a time step: the time since the last update on the clock of the target's state, or on the
    /// engine's timer while the target is in none. Any negative step means this.
    static constexpr float kFollowClock = -1;

    explicit BaseMover(DisplayObject* target = nullptr) : m_target(target) {}
    virtual ~BaseMover() = default;

    /// Moves the target, if it still exists, and answers the step taken.
    float Update(float seconds = kFollowClock);
    /// Forgets the elapsed time and the last update, so that the next step by the clock is 0.
    void Reset();

    DisplayObject* GetTarget() const { return m_target.Get(); }
    void SetTarget(DisplayObject* target) { m_target = target; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetAcceleration() const { return m_acceleration; }
    void SetAcceleration(float acceleration) { m_acceleration = acceleration; }
    /// 0 is no limit.
    float GetMaxSpeed() const { return m_maxSpeed; }
    void SetMaxSpeed(float maxSpeed) { m_maxSpeed = maxSpeed; }
    float GetElapsed() const { return m_elapsed; }

protected:
    /// Where the target is after a step at the present speed.
    virtual TVec2 PositionAfter(float seconds) = 0;

private:
    float ReadClock(const DisplayObject& target);

    ObjectRef<DisplayObject> m_target;
    std::optional<uint32_t> m_lastTime;
    float m_speed = 0;
    float m_acceleration = 0;
    float m_maxSpeed = 0;
    float m_elapsed = 0;
};

} // namespace ZKT::Core
