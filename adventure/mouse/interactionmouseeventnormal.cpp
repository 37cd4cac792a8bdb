#include "adventure/mouse/interactionmouseeventnormal.h"

#include "adventure/events/interactioneventmanager.h"
#include "adventure/interactions/cameratool.h"
#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/itemtwoassetsinteraction.h"
#include "adventure/interactions/lanterntool.h"
#include "adventure/interactions/lupa.h"
#include "adventure/inventory/uiitems.h"
#include "adventure/navigationgame.h"
#include "adventure/states/interactivelevel.h"
#include "adventure/thought.h"
#include "core/script/script.h"
#include "framework/display/stage.h"
#include "framework/media/particles.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

using States::InteractiveLevel;
using States::LevelEvent;

namespace {

constexpr const char* kFoundSound = "audio/fx/fx_core_special_object_found.ogg";
constexpr const char* kWrongClickSound = "audio/fx/fx_core_wrongclick.ogg";
constexpr int kUseEffectMs = 1500;

void PlaySound(InteractiveLevel& level, const TString& sound)
{
    if (!sound.IsEmpty()) {
        level.GetSounds().Play(sound, /*loop=*/false, /*stopOthers=*/true);
    }
}

void TriggerEvents(const TString& name, InteractionEventType type)
{
    NavigationGame::Instance()->GetEventManager().Trigger(name, type);
}

} // namespace

bool InteractionMouseEventNormal::HandleClick(const TPoint& point)
{
    if (!GetLevel()) {
        return false;
    }
    if (CheckItemTwoAssetsInteracions(point)) {
        OnCheckHandled("CheckItemTwoAssetsInteracions");
    } else if (CheckToolsInteracions(point)) {
        OnCheckHandled("CheckToolsInteracions");
    } else if (CheckAvailableItems(point)) {
        OnCheckHandled("CheckAvailableItems");
    } else {
        return false;
    }
    return true;
}

bool InteractionMouseEventNormal::Release(const TPoint&)
{
    if (GetLevel() && GetLevel()->GetSelectedItem()) {
        GetLevel()->ReleaseHeldItem();
    }
    return false;
}

bool InteractionMouseEventNormal::OnMouseMove(const TPoint&)
{
    return false;
}

void InteractionMouseEventNormal::OnCheckHandled(const TString&) {}

bool InteractionMouseEventNormal::CheckItemTwoAssetsInteracions(const TPoint& point)
{
    InteractiveLevel& level = *GetLevel();
    const States::InteractionTarget* const target = level.GetTargets().FindAt(point, level.GetHitTestFlags());
    if (!target) {
        return false;
    }
    const TString key = target->key;
    Item* const held = IsNoItemMode() ? nullptr : level.GetSelectedItem();
    if (!held && !IsNoItemMode()) {
        RemarkOn(*target->primary, key);
        return true;
    }

    const InteractionManager& interactions = level.GetInteractions();
    const TString targetName = level.GetTargetCondition(*target->primary);
    if (!interactions.Find<TwoAssetsInteraction>(targetName)) {
        return false;
    }
    const TString asset = held ? held->GetName() : kBareHandName;
    auto* const use = interactions.Find<ItemTwoAssetsInteraction>(asset + "@" + targetName);
    Thought* const thoughts = level.GetThoughts();
    if (!use) {
        if (thoughts) {
            thoughts->ShowWrongClick();
        }
        PlaySound(level, kWrongClickSound);
    } else if (use->TryExecute()) {
        FinishUse(asset, held, key, point);
    } else if (thoughts) {
        thoughts->ShowTimedText("Something didn't work!");
    }
    level.ReleaseHeldItem();
    return true;
}

void InteractionMouseEventNormal::RemarkOn(const Core::DisplayObject& target, const TString& key) const
{
    InteractiveLevel& level = *GetLevel();
    level.SetThinkingTip(target.GetName());
    PlaySound(level, kWrongClickSound);
    level.RunAction(LevelEvent::TargetClicked);
    TriggerEvents(key, InteractionEventType::TargetClicked);
}

void InteractionMouseEventNormal::FinishUse(const TString& asset, Item* held, const TString& targetKey,
                                            const TPoint& point) const
{
    InteractiveLevel& level = *GetLevel();
    ShowUseEffect(point);
    PlaySound(level, level.GetItemSounds().GetGlobalString(asset));

    if (held && held->GetKind() == ItemKind::Item) {
        level.DeleteInteraction(*held);
    }
    level.ReleaseHeldItem();
    level.GetTargets().Remove(targetKey);
    UIItems& inventory = NavigationGame::Instance()->GetItemsBar();
    level.GetInteractions().RefreshInventory(inventory);
    inventory.Refresh();

    level.RunAction(LevelEvent::ItemUsed);
    if (!level.HasPendingTwoAssets(/*execute=*/false)) {
        level.RunAction(LevelEvent::UseFinished);
    }
    level.OnItemsEarned(level.GetInteractions().GetEarnedItems(asset));
    TriggerEvents(asset, InteractionEventType::ItemUsed);
    level.CheckCallToActions();
}

void InteractionMouseEventNormal::ShowUseEffect(const TPoint& point) const
{
    InteractiveLevel& level = *GetLevel();
    const TString script = NavigationGame::Instance()->GetInteractionFxScript();
    if (script.IsEmpty() || !level.GetUIContainer()) {
        return;
    }
    auto& particles = level.GetUIContainer()->EmplaceChild<Core::Particles>();
    particles.SetPosition(level.GetRootContainer().GlobalToLocal(ToVec2(point)));
    particles.Load(script);
    particles.SetName("ItWorksParticle");
    particles.SetAutoDestroy(true);
    particles.SetAction(level.ParticlesInteractiveLevelAction(), Core::Particles::Event::Finished);
    particles.Play(kUseEffectMs);
}

bool InteractionMouseEventNormal::CheckToolsInteracions(const TPoint&)
{
    InteractiveLevel& level = *GetLevel();
    Item* const held = level.GetSelectedItem();
    auto* const camera = KindCast<CameraTool>(held);
    const PhotoInteraction* const photo = camera ? level.GetInteractions().FindFirstPhoto() : nullptr;
    if (photo) {
        if (camera->TakePhoto(level, *photo)) {
            level.RunAction(LevelEvent::PhotoTaken);
        }
        level.CheckCallToActions();
    }
    if (camera || KindCast<LanternTool>(held) || KindCast<Lupa>(held)) {
        level.ReleaseHeldItem();
    }
    return false;
}

bool InteractionMouseEventNormal::CheckAvailableItems(const TPoint& point)
{
    for (const auto& [object, item] : GetLevel()->GetAvailableItems()) {
        if (CanPick(*object, point)) {
            Collect(*object, *item);
            return true;
        }
    }
    return false;
}

bool InteractionMouseEventNormal::CanPick(const Core::InteractiveObject& object, const TPoint& point)
{
    return object.TakesInput() && object.GetParent() &&
           object.HitTestGlobalPoint(point, InteractiveLevel::kItemHitAlpha);
}

void InteractionMouseEventNormal::Collect(Core::InteractiveObject& object, Item& item) const
{
    InteractiveLevel& level = *GetLevel();
    UIItems& inventory = NavigationGame::Instance()->GetItemsBar();
    item.SetCondition();
    if (Core::DisplayObject* const picture = item.GetDisplayObject()) {
        picture->SetVisible(true);
    } else {
        level.GetInteractions().RefreshInventory(inventory);
    }
    item.Execute();
    PlayFoundSound();
    if (item.GetKind() == ItemKind::Item) {
        inventory.Refresh();
    }
    object.SetVisible(false);

    const Core::ObjectRef found(object);
    AnnounceFind(item, object.GetName());
    if (found) {
        level.RemoveAvailableItem(*found);
    }
    RunFoundAction(item);
    level.CheckAllFound();
}

void InteractionMouseEventNormal::PlayFoundSound() const
{
    PlaySound(*GetLevel(), kFoundSound);
}

// The name is a copy: the events may remove the object that holds it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InteractionMouseEventNormal::AnnounceFind(const Item& item, TString objectName) const
{
    TriggerEvents(item.GetName(), InteractionEventType::ItemCollected);
    GetLevel()->OnItemFound(objectName);
}

void InteractionMouseEventNormal::RunFoundAction(const Item& item) const
{
    GetLevel()->RunAction(item.GetKind() == ItemKind::Item ? LevelEvent::ItemCollected
                                                           : LevelEvent::ToolCollected);
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
