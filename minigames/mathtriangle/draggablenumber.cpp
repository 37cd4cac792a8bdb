#include "minigames/mathtriangle/draggablenumber.h"

#include "framework/display/bitmap.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/mathtriangle/mgmathtriangle.h"
#include "minigames/mathtriangle/numberplaceholder.h"
#include "minigames/mathtriangle/texturekey.h"

namespace ZKT::MathTriangleMG {

NumberPlaceholder* DraggableNumber::GetPlace() const
{
    return m_place.Get();
}

void DraggableNumber::MoveOnto(NumberPlaceholder& place)
{
    m_place = place;
    const DisplayObjectContainer* const parent = GetParent();
    SetPosition(parent ? parent->GlobalToLocal(place.GetGlobalPosition()) : place.GetGlobalPosition());
}

void DraggableNumber::GoHome()
{
    SetPosition(m_home);
}

void DraggableNumber::LeavePlace()
{
    m_place.Reset();
    GoHome();
}

void DraggableNumber::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_home = GetPosition();
    m_number = style.GetInt("number");
    m_normalTexture = ReadTexture(style, "normalTexture");
    m_overTexture = ReadTexture(style, "overTexture");
    m_dragTexture = ReadTexture(style, "dragTexture");
    m_picture = EmplaceChild<Core::Bitmap>(m_normalTexture);
    if (MGMathTriangle* const game = GetGame()) {
        game->AddNumber(*this);
    }
}

void DraggableNumber::Reset()
{
    DisplayObjectContainer::Reset();
    GoHome();
    if (MGMathTriangle* const game = GetGame(); game && game->TryDrop(*this)) {
        game->Evaluate();
    }
}

bool DraggableNumber::OnMouseDown(const TPoint& point)
{
    MGMathTriangle* const game = GetGame();
    if (!game || !game->IsPlayable() || !MiniGames::IsHit(*this, point)) {
        return false;
    }
    m_hovered = false;
    game->SetDragged(this);
    Show(m_dragTexture);
    return true;
}

bool DraggableNumber::OnMouseMove(const TPoint& point)
{
    MGMathTriangle* const game = GetGame();
    if (!game) {
        return false;
    }
    if (game->GetDragged() == this) {
        const DisplayObjectContainer* const parent = GetParent();
        SetPosition(parent ? parent->GlobalToLocal(ToVec2(point)) : ToVec2(point));
    }
    if (game->GetDragged()) {
        return false;
    }
    if (MiniGames::IsHit(*this, point)) {
        Show(m_overTexture);
        m_hovered = true;
    } else if (m_hovered) {
        Show(m_normalTexture);
        m_hovered = false;
    }
    return false;
}

bool DraggableNumber::OnMouseUp(const TPoint&)
{
    MGMathTriangle* const game = GetGame();
    if (!game || game->GetDragged() != this) {
        return false;
    }
    // The drop may end the game; the number stays, as the scene closes only at an update.
    if (game->TryDrop(*this)) {
        game->Evaluate();
    } else {
        Reset();
    }
    Show(m_normalTexture);
    game->SetDragged(nullptr);
    return true;
}

void DraggableNumber::OnMouseCancel()
{
    MGMathTriangle* const game = GetGame();
    if (!game || game->GetDragged() != this) {
        return;
    }
    if (NumberPlaceholder* const place = GetPlace()) {
        MoveOnto(*place);
    } else {
        GoHome();
    }
    Show(m_normalTexture);
    game->SetDragged(nullptr);
}

void DraggableNumber::Show(const std::shared_ptr<TTexture>& texture)
{
    // A look that the level leaves out would make the number vanish.
    if (m_picture) {
        m_picture->SetImage(texture ? texture : m_normalTexture);
    }
}

MGMathTriangle* DraggableNumber::GetGame() const
{
    return MiniGames::RequireOwner<MGMathTriangle>(*this);
}

} // namespace ZKT::MathTriangleMG
