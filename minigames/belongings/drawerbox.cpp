#include "minigames/belongings/drawerbox.h"

#include "minigames/belongings/belonging.h"
#include "minigames/belongings/statemgbelongings.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"

#include <algorithm>

namespace ZKT::BelongingsMG {

namespace {

constexpr int kAllDescendants = -1;

} // namespace

Belonging* DrawerBox::GetItem() const
{
    return m_item.Get();
}

void DrawerBox::SetItem(Belonging* item)
{
    m_item = item;
}

void DrawerBox::Open()
{
    if (m_open) {
        return;
    }
    m_open = true;
    ShowLook();
    PlayAnimation("Open", kAllDescendants);
    MiniGames::SetVisibleIfPresent(m_item, true);
}

void DrawerBox::Close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    ShowLook();
    PlayAnimation("Close", kAllDescendants);
    MiniGames::SetVisibleIfPresent(m_item, false);
}

void DrawerBox::ShowLook()
{
    for (DisplayObject* const look : FindChildrenByName("open", Core::Search::Children)) {
        look->SetVisible(m_open);
    }
    for (DisplayObject* const look : FindChildrenByName("closed", Core::Search::Children)) {
        look->SetVisible(!m_open);
    }
}

void DrawerBox::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    ShowLook();
    if (auto* const game = MiniGames::RequireOwner<StateMGBelongings>(*this)) {
        game->AddDrawer(*this);
    }
}

bool DrawerBox::OnMouseDown(const TPoint& point)
{
    // A hidden look would still be hit, and an open one reaches over the drawer above.
    const auto isHit = [&](const auto& look) { return look->IsVisible() && MiniGames::IsHit(*look, point); };
    if (!std::ranges::any_of(GetChildren(), isHit)) {
        return false;
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGBelongings>(*this)) {
        game->OnDrawerClicked(*this);
    }
    return true;
}

} // namespace ZKT::BelongingsMG
