// The flights of found items, and the end of a scene.

#include "adventure/effects/fx.h"
#include "adventure/interactions/interactionmanager.h"
#include "framework/display/movieclip.h"
#include "framework/display/stage.h"
#include "game/hud/statusbar.h"
#include "game/scenes/flight.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

#include <optional>
#include <utility>

namespace ZKT::Nuvra::States {
namespace {

using FreeNavigationLibrary::Fx;
using FreeNavigationLibrary::States::InteractiveLevel;
using FreeNavigationLibrary::States::SceneTransitionRequest;

constexpr const char* kItemAnimHolder = "SceneItemAnimHolder";
constexpr TVec2 kInventoryMouth{512, 800};
constexpr TVec2 kFlightBend{-30, 0};
constexpr int kItemSparksMs = 2000;
constexpr int kLeavingDelayMs = 500;
/// Across and down an item's bounds, the points that are tried for one that takes a click.
constexpr int kProbes = 16;

std::vector<std::shared_ptr<TTexture>> g_foundItemImages;

SceneTransitionRequest MakeItemFlight(TLuaTable animation, const TVec2& start)
{
    SceneTransitionRequest request;
    request.animation = std::move(animation);
    request.fitPath = true;
    request.position = start;
    request.startPoint = (start + kInventoryMouth) / 2 + kFlightBend;
    request.endPoint = kInventoryMouth;
    request.particlesPlayTime = kItemSparksMs;
    return request;
}

/// A point of the screen at which the object takes a click as an available item does, the middle if it
/// can, or none.
std::optional<TPoint> FindSolidPoint(const Core::DisplayObject& object)
{
    const TRect bounds = object.GetGlobalBounds();
    if (object.HitTestGlobalPoint(bounds.Centre(), InteractiveLevel::kItemHitAlpha)) {
        return bounds.Centre();
    }
    for (int row = 0; row < kProbes; ++row) {
        for (int column = 0; column < kProbes; ++column) {
            const TPoint probe{bounds.left + (2 * column + 1) * bounds.Width() / (2 * kProbes),
                               bounds.top + (2 * row + 1) * bounds.Height() / (2 * kProbes)};
            if (object.HitTestGlobalPoint(probe, InteractiveLevel::kItemHitAlpha)) {
                return probe;
            }
        }
    }
    return std::nullopt;
}

void OpenInventory()
{
    if (StatusBar* const bar = NuvraGame::Instance()->GetStatusBar()) {
        bar->ForceShow(true);
    }
}

} // namespace

void Scene::RetainFoundItemImage(std::shared_ptr<TTexture> image)
{
    g_foundItemImages.push_back(std::move(image));
}

std::span<const std::shared_ptr<TTexture>> Scene::GetFoundItemImages()
{
    return g_foundItemImages;
}

void Scene::ClearFoundItemImages()
{
    g_foundItemImages.clear();
}

void Scene::SetAllAssetsFound()
{
    m_inputLocked = true;
    NuvraGame::Instance()->AddCondition(GetSceneCondition() + kAllAssetsFound);
}

void Scene::OnItemFound(const TString& name)
{
    PlayFoundItemFlight(name, false, GetRootContainer().GlobalToLocal(GetMousePosition()));
    CheckCallToActions();
    RefreshHudItems();
    UpdateRollOverCursor(false, false);
}

void Scene::PlayFoundItemFlight(const TString& name, bool leaving, const TVec2& start)
{
    NuvraGame& game = *NuvraGame::Instance();
    if (!name.IsEmpty()) {
        SceneTransitionRequest picture = MakeItemFlight(GetLevelTable("dummyAnimation_items"), start);
        picture.texture = game.GetTexture("level/common/items/" + name);
        PlayFlight(*this, std::move(picture));
    }

    Core::DisplayObjectContainer* const ui = GetUIContainer();
    if (!ui) {
        return;
    }
    SceneTransitionRequest sparks = MakeItemFlight(GetLevelTable("achievedItemAnimation"), start);
    sparks.firstParticlesSpec = game.GetHintFxScript();
    sparks.displayObject = GetRootContainer().FindChildByName(kItemAnimHolder);
    if (!sparks.displayObject) {
        sparks.displayObject = &ui->EmplaceChild<Core::DisplayObjectContainer>();
        sparks.displayObject->SetName(kItemAnimHolder);
    }
    PlayFlight(*this, std::move(sparks),
               [this, leaving] { leaving ? LeaveWithFoundItems() : OnItemArrived(); });
}

void Scene::OnItemArrived()
{
    if (Core::MovieClip* const glow = m_itemPanelGlow.Get()) {
        glow->SetVisible(true);
        glow->Rewind();
        glow->Play();
        return;
    }
    // The first find of a visit brings the inventory up instead.
    if (Core::DisplayObjectContainer* const ui = GetUIContainer()) {
        NuvraGame::Instance()->LoadDisplayHierarchyFile(*ui, "scripts/glow_inventory.lua");
        m_itemPanelGlow = ui->FindChildByName<Core::MovieClip>("item_panel_glow");
    }
    if (m_statusBar) {
        m_statusBar->ShowInventoryView();
        m_statusBar->ForceShow(true);
    }
}

void Scene::LeaveWithFoundItems()
{
    NuvraGame::Instance()->PushNavLevel("popups/general/dialog_leaving_multi.lua");
    OpenInventory();
    RequestCompletion(kLeavingDelayMs);
}

bool Scene::TakeOfferedItems()
{
    bool taken = false;
    for (const auto& [object, item] : GetAvailableItems()) {
        if (!object->TakesInput()) {
            continue;
        }
        if (const std::optional<TPoint> point = FindSolidPoint(*object)) {
            // Our own press, not the one that asked for this: that lies on a button.
            taken = Scene::OnMouseDown(*point) || taken;
        }
    }
    return taken;
}

void Scene::CompleteScene()
{
    NuvraGame& game = *NuvraGame::Instance();
    SetEnableNavigation(true);
    if (const TString condition = GetSceneCondition(); !game.GetCondition(condition)) {
        game.AddCondition(condition);
        m_completedForTheFirstTime = true;
    }
    const bool mustWait = m_completed || AnyAvailableItemVisible() || IsAnyAnimationPlaying();
    if (mustWait && m_phase != kPhaseForced) {
        return;
    }

    const bool firstTime = std::exchange(m_completedForTheFirstTime, false);
    if (IsHiddenObjectLevel()) {
        ShowFoundItemsDialog();
    }
    GetInteractions().ExecuteAll();
    m_completed = true;
    if (PlayEndingAnimation(1)) {
        GetRootContainer().SetEnabled(false);
        return;
    }
    if (IsHiddenObjectLevel() && firstTime && m_showSuccessScreen) {
        GetSounds().Play("audio/fx/fx_core_popup_success.ogg", false, true);
    }
    RequestCompletion(0);
}

void Scene::ForceCompleteScene()
{
    const int phase = std::exchange(m_phase, kPhaseForced);
    CompleteScene();
    m_phase = phase;
}

void Scene::ShowFoundItemsDialog()
{
    NuvraGame& game = *NuvraGame::Instance();
    if (!g_foundItemImages.empty() && !game.IsConditionLocked()) {
        game.PushNavLevel("popups/general/dialog_leaving_hog.lua");
        OpenInventory();
    }
    ClearFoundItemImages();
}

/// The level script lists the endings as Animation_1, Animation_2 and so on, each {index, scene, effect}.
bool Scene::PlayEndingAnimation(int index)
{
    const TString condition = GetSceneCondition();
    for (int number = 1;; ++number) {
        const TLuaTable ending = GetLevelTable(TString::Format("Animation_%d", number));
        if (!ending.IsTable()) {
            return false;
        }
        const TString scene = ending.GetStringAt(2);
        if (scene.IsEmpty() || scene != condition || ending.GetIntAt(1, 1) != index) {
            continue;
        }
        if (auto effect = GetFx().CreateFromGlobal(ending.GetStringAt(3), true)) {
            effect->SetOrigin({});
            effect->SetPosition({});
            GetRootContainer().AddChild(std::move(effect));
            m_endingIndex = index;
            GetFx().SetName("EndingScene");
            GetFx().SetAction([this](Fx&, Fx::Event event) {
                if (event == Fx::Event::Finished) {
                    OnEndingAnimationFinished();
                }
            });
            return true;
        }
    }
}

void Scene::OnEndingAnimationFinished()
{
    if (!PlayEndingAnimation(m_endingIndex + 1)) {
        ScheduleKill();
    }
}

} // namespace ZKT::Nuvra::States
