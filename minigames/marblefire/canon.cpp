#include "minigames/marblefire/canon.h"

#include "core/foundation/numeric.h"
#include "minigames/common/lookup.h"
#include "minigames/marblefire/statemgmarblefire.h"

#include <cmath>

namespace ZKT::MarbleFire {

void Canon::SetGame(StateMGMarbleFire& game)
{
    m_game = game;
}

void Canon::LoadBullet()
{
    if (!m_game || !m_bulletContainer) {
        return;
    }
    if (const auto type = m_game->DrawBulletType()) {
        m_loaded = m_game->MakeMarble<Bullet>(*m_bulletContainer, *type);
    }
}

void Canon::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_bulletContainer = MiniGames::RequireChild<DisplayObjectContainer>(this, "bulletContainer");
}

void Canon::Update()
{
    DisplayObjectContainer::Update();
    if (const DisplayObjectContainer* const parent = GetParent()) {
        const TVec2 towards = parent->GetLocalMousePosition() - GetPosition();
        SetRotation(ToDegrees(std::atan2(towards.y, towards.x)));
    }
}

bool Canon::OnMouseDown(const TPoint& point)
{
    Bullet* const bullet = GetLoadedBullet();
    if (!bullet || !m_game || !GetParent()) {
        return false;
    }
    const TVec2 towards = GetParent()->GlobalToLocal(ToVec2(point)) - GetPosition();
    // A click right on the cannon gives it no direction to fire in.
    if (towards == TVec2()) {
        return false;
    }
    bullet->SetDirection(towards.Normalized());
    if (!m_game->Fire(*bullet)) {
        return false;
    }
    m_loaded = nullptr;
    m_game->PlayEffect("audio/fx/fx_marble_shooter_mg.ogg");
    return true;
}

} // namespace ZKT::MarbleFire
