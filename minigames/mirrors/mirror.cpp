#include "minigames/mirrors/mirror.h"

#include "core/script/windowstyle.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/mirrors/rayoflight.h"
#include "minigames/mirrors/reflection.h"
#include "minigames/mirrors/statemgmirrors.h"

namespace ZKT::MirrorMG {

namespace {

constexpr float kQuarterTurn = 90;

} // namespace

Mirror::Mirror() : m_ray(EmplaceChild<RayOfLight>(*this)) {}

RayOfLight* Mirror::GetSource() const
{
    return m_source.Get();
}

void Mirror::SetSource(RayOfLight* ray)
{
    if (m_receptor) {
        return;
    }
    m_source = ray;
    const Mirror* const lighting = ray ? ray->GetOwner() : nullptr;
    const auto fromSource = lighting ? std::optional(lighting->GetPosition() - GetPosition()) : std::nullopt;
    if (const auto direction = ComputeReflection(fromSource, m_orientation)) {
        m_ray.SetRotation(kQuarterTurn * static_cast<float>(*direction));
        m_ray.SetVisible(true);
        m_ray.StartRay();
    } else {
        m_ray.SetVisible(false);
        m_ray.StopRay();
    }
}

void Mirror::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_orientation = static_cast<uint16_t>(style.GetInt("mirrorOrientation")) % kTurns;
    m_generator = static_cast<uint16_t>(style.GetInt("isGenerator")) != 0;
    m_receptor = static_cast<uint16_t>(style.GetInt("isReceptor")) != 0;
    m_ray.SetVisible(m_generator);
    TurnToOrientation();
    if (m_generator) {
        SetSource(nullptr);
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGMirrors>(*this)) {
        game->AddMirror(*this);
    }
}

bool Mirror::OnMouseDown(const TPoint& point)
{
    if (!MiniGames::IsHit(*this, point)) {
        return false;
    }
    if (m_receptor) {
        return true;
    }
    m_orientation = (m_orientation + 1) % kTurns;
    TurnToOrientation();
    if (auto* const game = ObjectCast<StateMGMirrors>(MiniGames::GetOwnerState(*this))) {
        game->PlayEffect("audio/fx/fx_crests_mg_rotate.ogg");
    }
    if (m_source || m_generator) {
        SetSource(m_source.Get());
    }
    return true;
}

void Mirror::TurnToOrientation()
{
    SetRotation(kQuarterTurn * static_cast<float>(m_orientation));
}

} // namespace ZKT::MirrorMG
