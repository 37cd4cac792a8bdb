#include "game/hud/inventoryhand.h"

#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/lanterntool.h"
#include "adventure/interactions/lupa.h"
#include "adventure/interactions/mixeditem.h"
#include "adventure/inventory/uiitems.h"
#include "core/foundation/platform.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

using namespace FreeNavigationLibrary::Interactions;

namespace {

constexpr const char* kFirstPickUp = "_TUTORIAL_@first_item_pickup";

void HidePointer()
{
    TPlatform::Instance()->UseCustomCursor(false);
}

/// The magnifying glass gets its lens beneath its picture.
void PutInHand(States::Scene& scene, const TString& name, std::unique_ptr<Core::Bitmap> picture)
{
    if (Lupa* const magnifier = scene.GetInteractions().GetMagnifier(); magnifier && name == Lupa::kName) {
        scene.GetHand()->AddChild(magnifier->CreateLens());
        HidePointer();
    }
    scene.GetHand()->AddChild(std::move(picture));
    scene.DrawMagnifyingGlass();
}

bool CombineWithHeldItem(States::Scene& scene, const TString& name)
{
    InteractionManager& interactions = scene.GetInteractions();
    const Item* const held = scene.GetSelectedItem();
    const Item* const clicked = interactions.Find<Item>(name);
    MixedItem* const mixed = held && clicked ? interactions.FindMixedItem(*held, *clicked) : nullptr;
    if (!mixed) {
        return false;
    }
    interactions.CreateItem(mixed->GetName(), mixed->GetKind(), {}, false, mixed);
    mixed->Combine();
    NuvraGame::Instance()->GetItemsBar().Refresh();
    return true;
}

} // namespace

bool OwnsTool(States::Scene& scene, const TString& name)
{
    Interacion* const tool = scene.GetInteractions().Find(name);
    return tool && tool->Execute();
}

bool TakeTool(States::Scene& scene, const TString& name)
{
    if (!OwnsTool(scene, name) || !scene.GetHand()) {
        return false;
    }
    auto picture = scene.GetInteractions().CreateMouseItemPicture(name);
    if (!picture) {
        return false;
    }
    scene.ReleaseHeldItem();
    if (name == LanternTool::kName && scene.GetInteractions().GetLantern()) {
        LanternTool::MakeLuminous(*picture);
        HidePointer();
    }
    PutInHand(scene, name, std::move(picture));
    scene.CheckCallToActions();
    return true;
}

void TakeInventoryItem(States::Scene& scene, const TString& name)
{
    NuvraGame& game = *NuvraGame::Instance();
    if (!game.GetCondition(kFirstPickUp)) {
        game.AddCondition(kFirstPickUp);
        scene.CheckCallToActions();
    }
    auto picture = scene.GetHand() ? scene.GetInteractions().CreateMouseItemPicture(name) : nullptr;
    if (!picture) {
        return;
    }
    if (const Core::Text* const label = scene.GetItemNameLabel(); label && label->GetParent()) {
        label->GetParent()->SetVisible(false);
    }
    const bool combined = CombineWithHeldItem(scene, name);
    scene.ReleaseHeldItem();
    if (!combined) {
        PutInHand(scene, name, std::move(picture));
    }
}

} // namespace ZKT::Nuvra
