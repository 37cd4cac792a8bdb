#include "tests/adventure/playablelevel.h"

#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/lupa.h"
#include "adventure/interactions/mixeditem.h"
#include "adventure/inventory/uiitems.h"
#include "adventure/navigationgame.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"

namespace ZKT::Test {

using namespace FreeNavigationLibrary;
using namespace FreeNavigationLibrary::Interactions;
using States::LevelEvent;

namespace {

UIItems& Inventory()
{
    return NavigationGame::Instance()->GetItemsBar();
}

} // namespace

void PlayableLevel::PostChildrenInit(const TWindowStyle& style)
{
    SetNoItemMode(style.GetBool("bareHanded"));
    InteractiveLevel::PostChildrenInit(style);
    GetInteractions().RegisterConditions(style.GetTableOrEmpty("RegisterConditions"));
    AttachAvailableItems(GetMainContainer());
    for (int code = 0; code <= static_cast<int>(LevelEvent::ItemMissing); ++code) {
        const auto record = [this](InteractiveLevel&, LevelEvent event) {
            m_trace += std::to_string(static_cast<int>(event)) + GetActionSubject().Str() + " ";
        };
        SetAction(record, static_cast<LevelEvent>(code));
    }
}

void PlayableLevel::Enter(Object& owner)
{
    InteractiveLevel::Enter(owner);
    if (const auto* const targets =
            GetRootContainer().FindChildByName<Core::DisplayObjectContainer>("Targets")) {
        for (const auto& target : targets->GetChildren()) {
            AddInteractionTarget(*target);
        }
    }
    CreateTargetInteractions();
}

void PlayableLevel::OnChildScenesClosed()
{
    InteractiveLevel::OnChildScenesClosed();
    m_stale = true;
}

void PlayableLevel::RefreshLevelBindings()
{
    GetInteractions().BindScriptFunctions();
    GetInteractions().PurgeInventory(Inventory());
    GetInteractions().ProcessRegistrations();
    Inventory().Refresh();
}

void PlayableLevel::Update(Object& owner)
{
    InteractiveLevel::Update(owner);
    if (!IsCurrent()) {
        return;
    }
    if (std::exchange(m_stale, false)) {
        RefreshLevelBindings();
    }
    Inventory().GetItemBox().Update();
    if (GetHand()) {
        GetHand()->SetPosition(GetMousePosition());
    }
    if (Lupa* const magnifier = GetInteractions().GetMagnifier()) {
        const TPoint mouse = ToPoint(GetMousePosition());
        magnifier->SetLensPosition(mouse.x, mouse.y);
    }
}

void PlayableLevel::Draw()
{
    InteractiveLevel::Draw();
    Inventory().GetItemBox().Draw(TDrawInfo());
}

Item* PlayableLevel::FindInHud(const TPoint& point) const
{
    for (Item* const item : GetInteractions().GetAll<Item>()) {
        const Core::DisplayObject* const picture =
            item->GetKind() == ItemKind::Item
                ? item->GetDisplayObject()
                : GetRootContainer().FindChildByName(item->GetName() + "_button");
        if (IsCurrent() && item->IsDone() && picture &&
            picture->HitTestGlobalPoint(point, Core::kHitAnyPixel)) {
            return item;
        }
    }
    return nullptr;
}

void PlayableLevel::Take(const TString& name)
{
    ReleaseHeldItem();
    if (name == Lupa::kName) {
        GetHand()->AddChild(GetInteractions().GetMagnifier()->CreateLens());
    }
    GetHand()->AddChild(GetInteractions().CreateMouseItemPicture(name));
    DrawMagnifyingGlass();
}

bool PlayableLevel::OnMouseDown(const TPoint& point)
{
    const Item* const clicked = FindInHud(point);
    if (!clicked) {
        return InteractiveLevel::OnMouseDown(point);
    }
    const Item* const held = GetSelectedItem();
    if (MixedItem* const mixed = held ? GetInteractions().FindMixedItem(*held, *clicked) : nullptr) {
        GetInteractions().CreateItem(mixed->GetName(), mixed->GetKind(), {}, false, mixed);
        mixed->Combine();
        ReleaseHeldItem();
        m_stale = true;
    } else {
        Take(clicked->GetName());
    }
    return true;
}

bool PlayableLevel::OnMouseUp(const TPoint& point)
{
    return FindInHud(point) || InteractiveLevel::OnMouseUp(point);
}

} // namespace ZKT::Test
