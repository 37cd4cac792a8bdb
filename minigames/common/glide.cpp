#include "minigames/common/glide.h"

namespace ZKT::MiniGames {

bool HasArrived(TVec2 before, TVec2 after, TVec2 target, float tolerance)
{
    const bool passed = (target - before).Dot(target - after) <= 0;
    return passed || Distance(after, target) < tolerance;
}

void Glide::MoveTo(TVec2 target, float speed, float acceleration)
{
    const Core::DisplayObject* const piece = m_mover.GetTarget();
    if (!piece) {
        return;
    }
    m_target = target;
    m_mover.SetDirection((target - piece->GetPosition()).Normalized());
    m_mover.SetSpeed(speed);
    m_mover.SetAcceleration(acceleration);
}

void Glide::Stop()
{
    m_target.reset();
    m_mover.SetDirection({});
    m_mover.SetSpeed(0);
    m_mover.SetAcceleration(0);
}

bool Glide::Update(float tolerance)
{
    Core::DisplayObject* const piece = m_mover.GetTarget();
    if (!piece) {
        return false;
    }
    const TVec2 before = piece->GetPosition();
    m_mover.Update();
    if (!m_target || !HasArrived(before, piece->GetPosition(), *m_target, tolerance)) {
        return false;
    }
    piece->SetPosition(*m_target);
    Stop();
    return true;
}

} // namespace ZKT::MiniGames
