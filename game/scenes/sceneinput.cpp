// What a scene does with the mouse, the keys and the cursor.

#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/lupa.h"
#include "core/foundation/platform.h"
#include "framework/display/text.h"
#include "game/hud/itemspanel.h"
#include "game/hud/statusbar.h"
#include "game/scenes/scene.h"
#include "game/scenes/scenegrapheditor.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra::States {
namespace {

constexpr int kGraphEditorKey = 'G';
/// Above this the pointer cannot be on anything of the status bar's.
constexpr int kHudHoverTop = 300;

} // namespace

void Scene::SetEnableNavigation(bool enable)
{
    for (auto* const layer : {GetMainContainer(), GetUIContainer()}) {
        if (layer) {
            layer->SetEnabled(enable);
        }
    }
}

bool Scene::OnMouseDown(const TPoint& point)
{
    if (m_graphEditor && m_graphEditor->Get().OnMouseDown(point)) {
        return true;
    }
    if (!InteractiveLevel::OnMouseDown(point)) {
        return false;
    }
    // A click that did something is no miss, and must not spoil the player's accuracy.
    UserProgressRecord& progress = NuvraGame::Instance()->GetProgress();
    if (IsHiddenObjectLevel() && progress.clicks > 0 && progress.clicks > progress.finds) {
        --progress.clicks;
    }
    return true;
}

bool Scene::OnMouseMove(const TPoint& point)
{
    if (InteractiveLevel::OnMouseMove(point)) {
        return true;
    }
    if (m_cursor.FollowsRollOver()) {
        UpdateRollOverCursor(IsOverAvailableItem(point), false);
    }
    return false;
}

bool Scene::IsOverAvailableItem(const TPoint& point) const
{
    return std::ranges::any_of(GetAvailableItems(), [&](const auto& available) {
        const Core::InteractiveObject& object = *available.object;
        return object.TakesInput() && object.GetParent() && object.HitTestGlobalPoint(point, kItemHitAlpha);
    });
}

bool Scene::OnKeyDown(int key, int modifiers)
{
    if (m_graphEditor && m_graphEditor->Get().OnKeyDown(key, modifiers)) {
        return true;
    }
    if (key == kGraphEditorKey) {
        m_graphEditor = m_graphEditor ? nullptr : std::make_unique<SceneGraphEditor>();
        return true;
    }
    return InteractiveLevel::OnKeyDown(key, modifiers);
}

void Scene::OnDeactivate()
{
    InteractiveLevel::OnDeactivate();
    if (TPlatform::Instance()->IsFullScreen()) {
        return;
    }
    UpdateRollOverCursor(false, true);
    m_cursor.SkipNextReset();

    NuvraGame& game = *NuvraGame::Instance();
    if (!game.IsMoviePlaying()) {
        game.OpenPauseMenu();
    }
}

void Scene::HoldCursor()
{
    m_cursor.SetHeld(true);
}

void Scene::ReleaseCursor()
{
    m_cursor.SetHeld(false);
}

void Scene::UpdateRollOverCursor(bool over, bool force)
{
    m_cursor.UpdateRollOver(over, force);
}

void Scene::UpdatePointer()
{
    m_cursor.Update();

    const TPoint mouse = ToPoint(GetMousePosition());
    Core::DisplayObjectContainer* const hand = GetHand();
    if (hand && hand->GetParent()) {
        hand->SetPosition(hand->GetParent()->GlobalToLocal(GetMousePosition()));
    }
    FreeNavigationLibrary::Interactions::Item* const held = GetSelectedItem();
    if (auto* const glass = KindCast<FreeNavigationLibrary::Interactions::Lupa>(held)) {
        glass->SetLensPosition(mouse.x, mouse.y);
    }
    if (ItemsPanel* const inventory = GetStatusBar() ? GetStatusBar()->GetItemPanel() : nullptr) {
        inventory->EmptySlotOfHeldItem(held ? held->GetName() : TString());
    }
    if (GetHintParticles() && !GetTargets().IsEmpty()) {
        UpdateHintParticles();
    }

    const bool handIsEmpty = hand && hand->GetNumChildren() == 0;
    Core::Text* const label = GetItemNameLabel();
    if (mouse.y >= kHudHoverTop && handIsEmpty && label && label->GetParent() && GetStatusBar()) {
        m_hudHover.Update(*label, *GetStatusBar(), mouse);
    } else if (mouse.y < kHudHoverTop && label && label->IsVisible()) {
        // A pointer that leaves the bar in one quick move would otherwise leave the name standing.
        m_hudHover.Hide(*label);
    }
}

} // namespace ZKT::Nuvra::States
