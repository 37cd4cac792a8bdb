#include "minigames/belongings/belonging.h"

#include "minigames/belongings/drawerbox.h"
#include "minigames/belongings/statemgbelongings.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"

namespace ZKT::BelongingsMG {

DrawerBox* Belonging::GetDrawer() const
{
    return m_drawer.Get();
}

void Belonging::SetDrawer(DrawerBox* drawer)
{
    m_drawer = drawer;
}

void Belonging::DrawAside(float x)
{
    for (const auto& picture : GetChildren()) {
        picture->SetPosition(picture->GetPosition() + TVec2{x, 0});
    }
}

bool Belonging::OnMouseDown(const TPoint& point)
{
    return MiniGames::PickUp(*this, point);
}

bool Belonging::OnMouseUp(const TPoint&)
{
    if (!MiniGames::PutDown(*this)) {
        return false;
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGBelongings>(*this)) {
        game->Drop(*this);
    }
    return true;
}

} // namespace ZKT::BelongingsMG
