#include "game/shell/nuvragame.h"

#include "adventure/conditions.h"
#include "adventure/events/interactioneventmanager.h"
#include "adventure/interactivemovieclip.h"
#include "adventure/inventory/uiitems.h"
#include "adventure/mouse/interactionmouseeventnormalnuvra.h"
#include "adventure/xmlattributetable.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/platform.h"
#include "core/foundation/settings.h"
#include "core/render/textures/texture.h"
#include "core/sound/soundmanager.h"
#include "framework/display/mousefollowerbitmap.h"
#include "framework/display/widgets/simplebutton.h"
#include "framework/display/widgets/specialbutton.h"
#include "framework/media/flashmoviemanager.h"
#include "framework/settings.h"
#include "game/hud/hintsbar.h"
#include "game/hud/statusbar.h"
#include "game/hud/sympathy/sympathybarmanager.h"
#include "game/hud/widgets/nuvrasoundobject.h"
#include "game/scenes/book/dynamicbook.h"
#include "game/scenes/map/nuvramap.h"
#include "game/scenes/scene.h"
#include "game/shell/datascript.h"
#include "game/shell/gamescriptfunctions.h"

#include <utility>

namespace ZKT::Nuvra {

using namespace FreeNavigationLibrary;

namespace {

constexpr int kOrdinaryPixelsPerInch = 96;
constexpr uint32_t kCycleLength = 9;

constexpr Core::ScriptClass kGameClasses[] = {
    {"SpecialZktButton", Core::Create<Core::SpecialButton>},
    {"ZktMouseFollowingContainer", Core::Create<Core::MouseFollowerBitmap>},
};

} // namespace

NuvraGame::NuvraGame()
    : m_rewardedItems("level/common/item_types.lua"), m_progress(std::make_unique<UserProgressRecord>())
{
    using namespace Interactions;

    s_instance = this;
    m_scriptFunctions = std::make_unique<GameScriptFunctions>(*this);
    RegisterMouseHandlerFactory(InteractionMouseEventNormalNuvra::kFactoryName,
                                CreateAs<InteractionMouseEvent, InteractionMouseEventNormalNuvra>);
    Core::RegisterClasses(kGameClasses);
    SetSetting("texturememorymax", "250000000");
    m_characters.LoadCharacterTasks();
    LoadDiaryMap();
    GetEventManager().LoadEventsScript("level/common/events_in_game.lua");
}

NuvraGame::~NuvraGame()
{
    m_progress->SaveIfUnsaved();
    // Scenes and what they borrow call on the game until they are gone.
    GetStateMachine().ReleaseStates();
    States::Scene::ClearFoundItemImages();
    m_diaryShelf.RemoveAllChildren();
    m_hudContainer.RemoveAllChildren();
    s_instance = nullptr;
}

void NuvraGame::LoadDiaryMap()
{
    const DataScript script("level/books/diary/diary_checkpoint_interactions_map.lua");
    for (const auto& [condition, page] : script.GetTable("diaryMap").Pairs()) {
        m_diaryMap.emplace(condition.ToString(), page.ToInt());
    }
}

void NuvraGame::LoadUserData()
{
    if (m_progress->LoadRecord()) {
        m_userDataLoaded = true;
    } else {
        ClearUserData();
    }
    if (m_diaryBook) {
        m_diaryBook->RebuildFromProgress();
    }
    // The pictures belong to the previous record. The next scene fills the box from this one.
    GetItemsBar().GetItemBox().RemoveAllChildren();
    m_hints.Load();
    Maps::NuvraMap::SetCurrentMap("map.lua");
    ResetStatusBar();
}

void NuvraGame::ClearUserData()
{
    m_progress->Clear();
    m_progress->Save();
    if (m_diaryBook) {
        m_diaryBook->RemoveFromParent();
    }
}

bool NuvraGame::GetCondition(const TString& condition)
{
    return m_progress->HasCondition(condition);
}

void NuvraGame::AddCondition(const TString& condition)
{
    if (condition.IsEmpty() || m_menuNotEntered || !m_progress->AddCondition(condition)) {
        return;
    }
    m_newConditions.push_back(condition);
    if (const auto page = FindDiaryCheckpoint(condition); page && m_diaryBook) {
        m_diaryBook->PushCheckPointPage(*page);
    }
}

void NuvraGame::EraseCondition(const TString& condition)
{
    m_progress->RenameCondition(condition, {});
}

bool NuvraGame::ResuscitateCondition(const TString& condition)
{
    return m_progress->RenameCondition(ErasedCondition(condition), condition);
}

std::vector<TString> NuvraGame::GetConditionBuffer()
{
    return m_progress->GetConditions();
}

void NuvraGame::SaveNavigationTree(const NavigationRecord& nodes)
{
    m_progress->SaveNavigationTree(nodes);
}

NavigationTree NuvraGame::LoadNavigationTree()
{
    return m_progress->LoadNavigationTree();
}

int NuvraGame::NextCycleValue()
{
    int32_t& value = m_progress->cycleValue;
    value = static_cast<int32_t>(static_cast<uint32_t>(value) % kCycleLength) + 1;
    return value;
}

void NuvraGame::ForceConditionChecking()
{
    if (const auto scene = Core::StateCast<States::Scene>(GetCurrentScene())) {
        scene->CheckCallToActions();
    }
}

void NuvraGame::ReconcileItemConditions(const TString& levelName, std::span<const ItemPair> mixedItems)
{
    m_progress->ReconcileItemConditions(levelName, mixedItems);
}

const Character* NuvraGame::GetCharacter(const TString& name) const
{
    return m_characters.GetCharacter(name);
}

const Character* NuvraGame::GetCharacterForTask(const TString& condition) const
{
    return m_characters.GetCharacterForTask(condition);
}

std::optional<int> NuvraGame::FindDiaryCheckpoint(const TString& condition) const
{
    const auto entry = m_diaryMap.find(condition);
    if (entry == m_diaryMap.end() || entry->second == ProgressData::kNoPage) {
        return std::nullopt;
    }
    return entry->second;
}

void NuvraGame::LoadAssetList(const TString& scriptPath)
{
    m_assetList = std::make_unique<XmlAttributeTable>(TString(scriptPath).Replace(".lua", ".xml"));
}

void NuvraGame::OnSceneScript(const TString& scriptPath)
{
    LoadAssetList(scriptPath);
}

std::shared_ptr<TTexture> NuvraGame::GetTexture(const TString& name)
{
    return TTexture::Get(name);
}

TString NuvraGame::GetInteractionFxScript()
{
    return "scripts/fx/interaction_particle.lua";
}

TString NuvraGame::GetHintFxScript() const
{
    return "scripts/fx/HojaRoja2.lua";
}

Core::InteractiveMovieClip* NuvraGame::CreateInteractiveMovieClip(Core::DisplayObjectContainer& container,
                                                                  const TString& scriptFile)
{
    TScript& script = *GetWindowScript();
    if (!FileExists(scriptFile) || !script.RunScript(scriptFile)) {
        return nullptr;
    }
    const int index = container.GetNumChildren();
    MakeDisplayHierarchy(container, script.GetGlobal("interactiveMovieClipInstance"));
    if (container.GetNumChildren() == index) {
        return nullptr;
    }
    auto* const clip = container.GetChildAt<Core::InteractiveMovieClip>(container.GetNumChildren() - 1);
    if (clip) {
        clip->SetActive(true);
    }
    return clip;
}

void NuvraGame::CreateStatusBar()
{
    if (!m_statusBar) {
        m_hudContainer.RemoveAllChildren();
        LoadDisplayHierarchyFile(m_hudContainer, "scripts/statusbar.lua");
        m_statusBar = m_hudContainer.FindChildByName<StatusBar>("StatusBar");
    }
}

StatusBar* NuvraGame::GetStatusBar() const
{
    return m_statusBar.Get();
}

void NuvraGame::ResetStatusBar()
{
    if (!m_statusBar) {
        return;
    }
    m_statusBar->ShowInventoryView();
    // The cards of the last player's characters, which this player may not have met.
    if (SympathyBarManager* const manager = m_statusBar->GetSympathyManager()) {
        manager->Clear();
    }
    m_statusBar->SyncPinFromSettings();
    if (HintsBar* const hintsBar = m_statusBar->GetHintsBar()) {
        hintsBar->RefreshHintsTime();
    }
}

GenericBook::DynamicBook& NuvraGame::GetDiaryBook()
{
    if (!m_diaryBook) {
        m_diaryBook = m_diaryShelf.EmplaceChild<GenericBook::DynamicBook>();
        // The pages that the progress lists keep the order in which the player reached them.
        m_diaryBook->RebuildFromProgress();
        for (const auto& [condition, page] : m_diaryMap) {
            if (GetCondition(condition)) {
                m_diaryBook->PushCheckPointPage(page);
            }
        }
    }
    return *m_diaryBook;
}

void NuvraGame::SelectCursor(CursorId id)
{
    m_cursors.Select(id, UsesCustomCursor());
}

void NuvraGame::SetCursorImage(const TString& imageName, TPoint hotSpot)
{
    m_cursors.SetImage(imageName, hotSpot);
}

void NuvraGame::SetUseCustomCursor(bool use)
{
    RecordCustomCursor(use);
    SelectCursor(CursorId::Normal);
}

void NuvraGame::ApplyDisplayScale(int pixelsPerInch)
{
    m_screenPixelsPerInch = pixelsPerInch;
    if (pixelsPerInch <= kOrdinaryPixelsPerInch) {
        SelectCursor(CursorId::Normal);
        return;
    }
    Core::Settings& settings = *Core::Settings::Instance();
    settings.SetCursorLocked(false);
    settings.SetUseCustomCursor(settings.IsFullScreen());
    settings.SetCursorLocked(true);
}

bool NuvraGame::OpenPauseMenu()
{
    const auto top = GetCurrentScene();
    if (top && top->GetName() == "pausemenu") {
        return false;
    }
    m_pauseMenuRequested = true;
    return true;
}

void NuvraGame::Update()
{
    NavigationGame::Update();
    if (m_moviePlaying) {
        Core::FlashMovieManager::Instance().ApplyPause();
    }
    // The press that comes with the focus arrives with it, before the next update.
    m_movieWaking = false;
    AnnounceNewConditions();
    ServePauseMenuRequest();
    m_portal.Update();
    // A screen that came up or went may leave a button under a pointer that stands still, as when the click
    // that closed the last one fell where it lies: no movement would then tell the button, and the first
    // click on it would be lost.
    const unsigned screenChanges = Core::StateMachine::GetTopChangeCount();
    if (std::exchange(m_seenScreenChanges, screenChanges) != screenChanges) {
        m_pointerRefreshRequested = true;
    }
    // Pointer events wait for the transitions, and so does the refresh.
    if (m_pointerRefreshRequested && !IsInputBlocked() && !GetTransition()) {
        m_pointerRefreshRequested = false;
        RefreshPointer();
    }
}

void NuvraGame::RefreshPointer()
{
    Core::SimpleButton::DropVanishedRollOver();
    OnMouseMove(TPlatform::Instance()->GetCursorPosition());
}

void NuvraGame::AnnounceNewConditions()
{
    // An announcement may add further conditions.
    while (!m_newConditions.empty()) {
        for (const TString& condition : std::exchange(m_newConditions, {})) {
            OnConditionAdded(condition);
        }
    }
}

void NuvraGame::OnConditionAdded(const TString& condition)
{
    const Character* const character = GetCharacterForTask(condition);
    if (!character || !m_statusBar) {
        return;
    }
    m_statusBar->ShowSympathyView();
    if (SympathyBarManager* const manager = m_statusBar->GetSympathyManager()) {
        manager->ShowCharacter(*character, /*advance=*/true);
    }
    m_statusBar->ForceShow(true);
}

void NuvraGame::ServePauseMenuRequest()
{
    if (!m_pauseMenuRequested || IsInputBlocked() || IsRecovering()) {
        return;
    }
    m_pauseMenuRequested = false;
    if (IsCurrentLevelAScene()) {
        PushNavLevel("level/menus/pausemenu.lua");
    }
}

bool NuvraGame::IsCurrentLevelAScene()
{
    return Core::StateCast<States::Scene>(GetCurrentLevel()) != nullptr;
}

bool NuvraGame::OnMouseDown(const TPoint& point)
{
    if (!IsActive() || m_movieHeld) {
        OnActivate(true);
    }
    // A movie stands still, with nothing over it, while another window has the focus: the press that brings
    // the game back only lets it play on, where any other would skip it.
    if (std::exchange(m_movieWaking, false) && m_moviePlaying) {
        return true;
    }
    return NavigationGame::OnMouseDown(point);
}

bool NuvraGame::OnMouseMove(const TPoint& point)
{
    if (!UsesCustomCursor()) {
        SelectCursor(GetCurrentCursorId());
    }
    return NavigationGame::OnMouseMove(point);
}

// An activation that comes while another window is in front waits for the next one, such as a click's.
bool NuvraGame::HoldBackActivation(bool active)
{
    if (!active) {
        m_reactivationArmed = false;
        return false;
    }
    if (TPlatform::Instance()->IsForeground()) {
        return false;
    }
    m_reactivationArmed = !m_reactivationArmed;
    return m_reactivationArmed;
}

bool NuvraGame::OnActivate(bool active)
{
    if (HoldBackActivation(active)) {
        active = false;
    }
    m_movieWaking = active && std::exchange(m_movieHeld, false) && m_moviePlaying;
    if (TSoundManager* const sounds = TSoundManager::Instance()) {
        sounds->PauseGroup(!active, TSoundManager::kAllGroups);
    }
    if (active) {
        NuvraSoundObject::ResumeAll();
    } else {
        NuvraSoundObject::PauseAll();
    }
    if (!active && m_moviePlaying) {
        m_movieHeld = true;
        Core::FlashMovieManager::Instance().RequestPause();
        return true;
    }
    return NavigationGame::OnActivate(active);
}

void NuvraGame::OnDisplayModeChanged(bool fullScreen)
{
    NavigationGame::OnDisplayModeChanged(fullScreen);
    if (Core::Settings::Instance()->DisplayModeSwitchSucceeded()) {
        ApplyDisplayScale(m_screenPixelsPerInch);
    } else if (IsCurrentLevelAScene()) {
        PushNavLevel("level/menus/switchfailed.lua");
    }
}

} // namespace ZKT::Nuvra
