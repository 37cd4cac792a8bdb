#include "minigames/mass/weight.h"

#include "framework/display/bitmap.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/glide.h"
#include "minigames/common/lookup.h"
#include "minigames/mass/balance.h"
#include "minigames/mass/scale.h"
#include "minigames/mass/statemgmass.h"

namespace ZKT::Mass {

Weight::Weight(const WeightMotion& motion) : m_mover(this), m_motion(motion)
{
    EmplaceChild<Core::Bitmap>(
        Nuvra::NuvraGame::Instance()->GetTexture("level/minigames/mass/textures/weight"));
    SetScale(kStartSize);
    m_growing = true;
}

void Weight::SetScaleUnder(Scale* scale)
{
    m_scale = scale;
}

void Weight::MoveTo(TVec2 point)
{
    m_target = point;
    SetMotion(m_motion.gravitySpeed, m_motion.acceleration, (point - GetPosition()).Normalized());
}

void Weight::SetMotion(float speed, float acceleration, TVec2 direction)
{
    m_mover.SetSpeed(speed);
    m_mover.SetAcceleration(acceleration);
    m_mover.SetDirection(direction);
}

void Weight::StartFall()
{
    if (!m_growing) {
        return;
    }
    m_growing = false;
    m_falling = true;
    SetMotion(m_motion.gravitySpeed, m_motion.acceleration, {0, 1});
}

void Weight::Update()
{
    DisplayObjectContainer::Update();
    const TVec2 before = GetPosition();
    const float seconds = m_mover.Update();
    if (m_growing) {
        Grow(seconds);
        return;
    }
    if (m_target && MiniGames::HasArrived(before, GetPosition(), *m_target, m_motion.arrivalTolerance)) {
        SetPosition(*m_target);
        m_target.reset();
        SetMotion(0, 0, {});
    }
    if (m_falling) {
        auto* const game = MiniGames::RequireOwner<StateMGMass>(*this);
        m_scale = game ? game->FindScaleUnder(*this) : nullptr;
        // A scale that is still moving lets the weight fall past it.
        if (m_scale && m_scale->IsResting()) {
            Land(*m_scale);
        }
        return;
    }
    KeepOnTray();
}

void Weight::OnMouseCancel()
{
    if (auto* const game = m_growing ? MiniGames::RequireOwner<StateMGMass>(*this) : nullptr) {
        m_growing = false;
        game->WithdrawWeight(*this);
    }
}

bool Weight::OnMouseUp(const TPoint&)
{
    StartFall();
    return true;
}

void Weight::Grow(float seconds)
{
    const float size = GetSize() + m_motion.growth * seconds;
    if (size > 1) {
        StartFall();
        return;
    }
    SetScale(size);
    if (const DisplayObjectContainer* const parent = GetParent()) {
        SetPosition(parent->GetLocalMousePosition());
    }
}

void Weight::Land(Scale& scale)
{
    const TVec2 across{m_mover.GetDirection().x, 0};
    SetMotion(0, 0, across.Normalized());
    m_falling = false;
    scale.AddWeight(*this);
}

void Weight::KeepOnTray()
{
    const Scale* const scale = m_scale.Get();
    if (!scale) {
        return;
    }
    const auto half = static_cast<float>(Half(GetBounds({}).Height()));
    const float x = GetPosition().x;
    if (x - half < 0 || static_cast<float>(scale->GetTrayWidth()) < x + half) {
        m_target.reset();
        SetMotion(0, 0, {});
    }
}

} // namespace ZKT::Mass
