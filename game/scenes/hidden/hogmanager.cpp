#include "game/scenes/hidden/hogmanager.h"

#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/mixeditem.h"
#include "adventure/states/scenetransitionrequest.h"
#include "core/foundation/clock.h"
#include "framework/display/stage.h"
#include "framework/media/particles.h"
#include "game/scenes/flight.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/hidden/objectchoice.h"
#include "game/shell/nuvragame.h"

#include <algorithm>
#include <ranges>

namespace ZKT::Nuvra {

using FreeNavigationLibrary::ConditionHolds;
using FreeNavigationLibrary::EnsureCondition;
using FreeNavigationLibrary::ItemKind;
using FreeNavigationLibrary::WasCollected;
using FreeNavigationLibrary::Interactions::InteractionManager;
using FreeNavigationLibrary::Interactions::MixedItem;
using FreeNavigationLibrary::States::SceneTransitionRequest;

namespace {

constexpr const char* kFoundSound = "audio/fx/fx_core_object_found.ogg";
constexpr const char* kWrongClickSound = "audio/fx/fx_core_wrongclick.ogg";
constexpr const char* kHintSound = "audio/fx/fx_hud_using_a_hint.ogg";
constexpr const char* kSparkleEffect = "scripts/fx/items_sparkle.lua";
constexpr const char* kTrailEffect = "scripts/fx/letras_hidden_03.lua";
/// Each find leaves an empty container of this name on the stage, where level scripts may look for it.
constexpr const char* kFoundMark = "foundEntity";

constexpr int kFlightEffectMs = 2000;
constexpr uint32_t kIdleTimeMs = 20'000;
/// What is not searched for is hit only where it is this opaque.
constexpr int kSceneryHitAlpha = 200;

/// The listed objects that are components of a combination which the player has made already.
std::set<TString> FindObsoleteComponents(InteractionManager& interactions,
                                         std::span<const ObjectListEntry> entries)
{
    interactions.ProcessRegistrations();
    std::vector<MixedItem*> combinations = interactions.GetAll<MixedItem>();
    std::ranges::copy(interactions.GetPendingMixedItems(), std::back_inserter(combinations));

    std::set<TString> names;
    for (const MixedItem* const combination : combinations) {
        if (!WasCollected(ItemKind::Item, combination->GetName())) {
            continue;
        }
        for (const ObjectListEntry& entry : entries) {
            if (combination->HasComponent(entry.url)) {
                names.insert(entry.url);
            }
        }
    }
    return names;
}

} // namespace

HOGManager::HOGManager(const TString& listPath, const TString& textureFolder, States::NuvraLevel& level)
    : m_level(level), m_conditions(level.GetSearchConditions()), m_hints(level), m_rewards(level)
{
    GetDrawInfo().blendMode = BlendMode::Normal;
    BuildObjects(listPath, textureFolder);
    m_sparkle = EmplaceChild<Core::Particles>(kSparkleEffect);
    m_sparkle->SetClock(level.GetClock());
    m_bindings.Bind("ChangeToItemToolBox", [this] { m_rewardPending = false; });
    LoadAnimations();
    Core::DisplayObjectContainer* const ui = level.GetUIContainer();
    m_hints.CreateCarrier(ui ? *ui : *this);
}

void HOGManager::BuildObjects(const TString& listPath, const TString& textureFolder)
{
    std::vector<ObjectListEntry> entries = ReadObjectList(listPath);
    ChooseObjects(entries, m_level.GetAmountOfObjects().value_or(kDefaultAmount), m_conditions,
                  FindObsoleteComponents(m_level.GetInteractions(), entries));
    for (const ObjectListEntry& entry : entries) {
        AddObject(entry, textureFolder);
    }
    m_level.CreateTargetInteractions();
}

void HOGManager::AddObject(const ObjectListEntry& entry, const TString& textureFolder)
{
    auto& object = EmplaceChild<HOGPlane>(entry, textureFolder);
    object.SetParticlesClock(m_level.GetClock());
    m_objects.push_back(&object);
    if (entry.group == ObjectGroup::Target) {
        m_level.AddInteractionTarget(object);
    } else if (entry.group == ObjectGroup::Item) {
        m_rewards.Add(object.GetName(), ItemKind::Item);
    } else if (entry.group == ObjectGroup::Tool) {
        m_rewards.Add(object.GetName(), ItemKind::Tool);
    }
}

void HOGManager::LoadAnimations()
{
    m_script.RunScript(States::Scene::kLevelScript);
    m_foundAnimation = TLuaTable(m_script.GetGlobal("foundAnimation1"));
    // The reward's animation has commands that call the game's script functions.
    if (TScript* const windowScript = GetWindowScript()) {
        windowScript->RunScript(States::Scene::kLevelScript);
        m_rewardAnimation = TLuaTable(windowScript->GetGlobal("dummyAnimation"));
    }
}

void HOGManager::RestoreFromConditions()
{
    const UserProgressRecord::SaveBatch oneSave(NuvraGame::Instance()->GetProgress());
    m_misses.Close();
    m_remaining = 0;
    m_foundEarlier.clear();
    States::Scene::ClearFoundItemImages();

    const bool firstVisit = !ConditionHolds(m_conditions.Visited());
    for (HOGPlane* const object : m_objects) {
        const bool stillToFind = IsSearchable(object->GetGroup()) && RestoreObject(*object, firstVisit);
        object->SetEnabled(stillToFind);
        m_remaining += stillToFind ? 1 : 0;
        if (object->GetGroup() == ObjectGroup::Scenery) {
            object->SetVisible(!ConditionHolds(m_conditions.Found(object->GetName())));
        }
    }
    m_hints.FillHintLists(m_objects);
    EnsureCondition(m_conditions.Visited());
    ArmIdleDeadline();
}

/// Answers whether the object is still to be found.
bool HOGManager::RestoreObject(HOGPlane& object, bool firstVisit)
{
    const TString& name = object.GetName();
    const bool completed = ConditionHolds(m_conditions.scene);
    bool stillToFind = NuvraGame::Instance()->IsConditionLocked() ||
                       !(completed || ConditionHolds(m_conditions.Found(name)));
    if (!stillToFind && !completed) {
        m_foundEarlier.push_back(&object);
    }
    if (!completed && object.GetGroup() == ObjectGroup::Plain) {
        if (firstVisit) {
            EnsureCondition(m_conditions.Chosen(name));
        } else if (!ConditionHolds(m_conditions.Chosen(name))) {
            stillToFind = false;
        }
    }
    RestoreReward(name, stillToFind);
    object.SetVisible(stillToFind);
    return stillToFind;
}

void HOGManager::RestoreReward(const TString& name, bool stillToFind)
{
    if (stillToFind || WasCollected(ItemKind::Item, name) || WasCollected(ItemKind::Tool, name)) {
        EnsureCondition("item_in_scene");
    } else {
        m_rewards.RestoreFoundItem(name);
    }
}

void HOGManager::CollectWords(Words& toFind, Words& found) const
{
    for (const HOGPlane* const object : m_objects) {
        if (object->IsEnabled()) {
            toFind[object->GetId()] = object->GetName();
        }
    }
    for (const HOGPlane* const object : m_foundEarlier) {
        found[object->GetId()] = object->GetName();
    }
}

HOGPlane* HOGManager::FindObjectById(Core::ObjectId id) const
{
    const auto found = std::ranges::find(m_objects, id, &HOGPlane::GetId);
    return found == m_objects.end() ? nullptr : *found;
}

bool HOGManager::OnMouseDown(const TPoint& point)
{
    if (!IsEnabled()) {
        return false;
    }
    const TDrawInfo world = GetConcatenatedDrawInfo();
    for (HOGPlane* const entry : std::views::reverse(m_objects)) {
        HOGPlane& object = *entry;
        const int threshold = object.IsEnabled() ? Core::kHitAnyPixel : kSceneryHitAlpha;
        if (!object.IsVisible() || !object.HitTestPoint(point, world, threshold) ||
            !(m_level.AcceptsSearchInput() || m_level.AcceptsObject(object.GetName()))) {
            continue;
        }
        if (object.IsEnabled()) {
            OnFind(object);
            return true;
        }
        m_remarkSounds.Play(kWrongClickSound, false, true);
    }
    OnMiss(point);
    return false;
}

void HOGManager::OnFind(HOGPlane& object)
{
    --m_remaining;
    m_lastFound = &object;
    m_misses.Close();
    m_hints.OnFound(object);
    RecordFind(object);
    if (m_onFound) {
        m_onFound(*this);
    }
    m_findSounds.Play(kFoundSound, false, true);

    SearchRewards::Item* const item = m_rewards.RevealFoundItem(object.GetName());
    object.SetVisible(false);
    object.SetEnabled(false);
    LeaveFoundMark();
    StartFlight(object, item);
    ArmIdleDeadline();
    if (m_remaining == 0) {
        m_level.SetAllAssetsFound();
    }
}

void HOGManager::RecordFind(const HOGPlane& object)
{
    NuvraGame& game = *NuvraGame::Instance();
    // The counters come first, so that the one write which the condition causes takes them along.
    if (!game.IsConditionLocked()) {
        ++game.GetProgress().clicks;
        ++game.GetProgress().finds;
    }
    EnsureCondition(m_conditions.Found(object.GetName()));
}

void HOGManager::LeaveFoundMark()
{
    auto& mark = m_level.GetRootContainer().EmplaceChild<Core::DisplayObjectContainer>();
    mark.SetName(kFoundMark);
    mark.EmplaceChild<Core::DisplayObjectContainer>();
}

void HOGManager::StartFlight(const HOGPlane& object, SearchRewards::Item* item)
{
    if (!m_foundAnimation.IsTable() || (item && !m_rewardAnimation.IsTable())) {
        return;
    }
    const bool rewarded = item && m_rewards.SendOnItsWay(*item);
    if (item && item->GetKind() == ItemKind::Item) {
        m_rewardPending = rewarded;
    }
    if (rewarded) {
        PlayRewardFlight(object);
    } else {
        PlayVanishing(object);
    }
}

void HOGManager::PlayVanishing(const HOGPlane& object)
{
    SceneTransitionRequest request;
    request.texture = object.GetImage();
    request.animation = m_foundAnimation;
    request.position = m_level.GetMousePosition();
    PlayFlight(m_level, std::move(request));
}

void HOGManager::PlayRewardFlight(const HOGPlane& object)
{
    const TLuaTable path = m_script.GetGlobals();
    SceneTransitionRequest request;
    request.texture = object.GetImage();
    request.animation = m_rewardAnimation;
    request.fitPath = true;
    request.position = GetLocalMousePosition();
    request.startPoint = {path.GetFloat("gHalfWayPositionForItemX"),
                          path.GetFloat("gHalfWayPositionForItemY")};
    request.endPoint = {path.GetFloat("gFinalPositionForItemsX"), path.GetFloat("gFinalPositionForItemsY")};
    request.firstParticlesSpec = kSparkleEffect;
    request.secondParticlesSpec = kTrailEffect;
    request.particlesPlayTime = kFlightEffectMs;
    if (!PlayFlight(m_level, std::move(request))) {
        m_rewards.FinishPendingReward();
    }
}

void HOGManager::OnMiss(const TPoint& point)
{
    if (point.y >= MissWindow::kStatusBarTop || !m_level.AcceptsSearchInput()) {
        return;
    }
    NuvraGame& game = *NuvraGame::Instance();
    if (!game.IsConditionLocked()) {
        ++game.GetProgress().clicks;
    }
    if (m_misses.CountMiss(MissWindow::Now()) && game.GetProgress().IsDemandingMode() && m_onRandomClick) {
        m_onRandomClick(*this);
        m_remarkSounds.Play(RandomClickPenalty::kSound, false, true);
    }
}

void HOGManager::ShowHint(HOGPlane* object)
{
    if (!object) {
        object = m_hints.TakeCandidate();
    } else if (const auto turn = m_script.GetGlobalTable("pAnim")) {
        m_hints.Turn(*object, *turn);
    }
    if (object) {
        m_hints.PointAt(*object);
    }
    m_remarkSounds.Play(kHintSound, false, true);
}

bool HOGManager::StopRunningEffect()
{
    if (m_hints.StopMarker()) {
        return true;
    }
    if (!m_sparkle || !m_sparkle->IsVisible()) {
        return false;
    }
    m_sparkle->SetVisible(false);
    m_sparkle->Stop();
    return true;
}

void HOGManager::ArmIdleDeadline()
{
    m_idleDeadline = m_level.GetClock()->GetTime() + kIdleTimeMs;
}

void HOGManager::Update()
{
    DisplayObjectContainer::Update();
    m_misses.Update(MissWindow::Now());
    NoticeIdleness();
    m_hints.Update();
}

void HOGManager::NoticeIdleness()
{
    if (m_idleDeadline != 0 && m_level.AcceptsSearchInput() &&
        m_level.GetClock()->GetTime() >= m_idleDeadline) {
        NuvraGame::Instance()->GetProgress().modeFlags.Set(ModeFlag::IdleNoticeGiven);
    }
}

} // namespace ZKT::Nuvra
