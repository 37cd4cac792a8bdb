#include "minigames/magnetmaze/ironphysics.h"

#include <algorithm>

namespace ZKT::MagnetMaze {

namespace {

/// Below this a braking iron stops.
constexpr float kRestingSpeed = 1;
/// Tries at pushing the iron back before it is pushed forwards instead, and before it is given up on.
constexpr int kTriesBack = 10;
constexpr int kTriesInAll = 100;
constexpr float kBrakingFactor = -2;

} // namespace

bool LiesWithin(const std::vector<TRect>& areas, const TRect& bounds)
{
    return std::ranges::any_of(areas, [&](const TRect& area) {
        return bounds.left >= area.left && bounds.right <= area.right && bounds.top >= area.top &&
               bounds.bottom <= area.bottom;
    });
}

void IronPhysics::SetTuning(const Tuning& tuning)
{
    m_tuning = tuning;
    m_mover.SetMaxSpeed(tuning.maxSpeed);
}

void IronPhysics::ResolveCollision(const std::function<bool()>& isFree)
{
    const TVec2 back = -m_mover.GetDirection();
    float step = 0;
    if (!isFree()) {
        m_mover.SetDirection(back);
        if (m_mover.GetSpeed() <= 0) {
            m_mover.SetSpeed(m_tuning.speed);
        }
        step = m_mover.Update(-1);
    }
    for (int tries = 1; !isFree(); ++tries) {
        if (tries > kTriesInAll) {
            m_mover.SetDirection({});
            break;
        }
        if (tries > kTriesBack) {
            m_mover.SetDirection(-back);
        }
        m_mover.Update(step);
    }
    if (step != 0) {
        m_mover.SetSpeed(0);
        m_mover.SetAcceleration(0);
    }
}

void IronPhysics::Move()
{
    m_mover.Update(-1);
    if (m_mover.GetAcceleration() < 0 && m_mover.GetSpeed() < kRestingSpeed) {
        m_mover.SetAcceleration(0);
        m_mover.SetSpeed(0);
    }
}

void IronPhysics::Steer(bool held, bool magnetOutside, TVec2 magnet)
{
    if (!magnetOutside) {
        Brake();
    } else if (held && m_mover.GetAcceleration() >= 0) {
        Attract(magnet);
    }
}

void IronPhysics::Brake()
{
    if (m_mover.GetAcceleration() > 0) {
        m_mover.SetAcceleration(kBrakingFactor * m_tuning.acceleration);
    }
}

void IronPhysics::Attract(TVec2 magnet)
{
    if (m_mover.GetSpeed() <= 0) {
        m_mover.SetSpeed(m_tuning.speed);
    }
    if (m_mover.GetAcceleration() == 0) {
        m_mover.SetAcceleration(m_tuning.acceleration);
    }
    const Core::DisplayObject* const iron = m_mover.GetTarget();
    m_mover.SetDirection(iron ? (magnet - iron->GetPosition()).Normalized() : TVec2{});
}

} // namespace ZKT::MagnetMaze
