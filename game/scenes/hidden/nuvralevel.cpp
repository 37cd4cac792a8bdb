#include "game/scenes/hidden/nuvralevel.h"

#include "adventure/interactions/interactionmanager.h"
#include "core/foundation/platform.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/media/particles.h"
#include "game/hud/statusbar.h"
#include "game/scenes/hidden/hogmanager.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/hogwordlist.h"
#include "game/scenes/instructiontext.h"
#include "game/shell/nuvragame.h"

#include <utility>

namespace ZKT::Nuvra::States {

namespace {

constexpr int kAmountNotGiven = -1;

struct OneTimePopup {
    EventFlag pending;
    const char* script;
};

constexpr OneTimePopup kOneTimePopups[] = {
    {EventFlag::YellowAssetPopupPending, "popups/one_time/dialog_yellowasset.lua"},
    {EventFlag::BlueAssetPopupPending, "popups/one_time/dialog_blueasset.lua"},
};

TLuaTable GetWindowGlobals()
{
    const TScript* const script = GetWindowScript();
    return script ? script->GetGlobals() : TLuaTable();
}

} // namespace

HOGManager* NuvraLevel::GetManager() const
{
    return m_manager.Get();
}

HOGWordList* NuvraLevel::GetWordList() const
{
    return m_wordList.Get();
}

SearchConditions NuvraLevel::GetSearchConditions() const
{
    return {GetOwnSceneFolder() + GetOwnSceneName()};
}

TString NuvraLevel::GetStateType() const
{
    return "test/leveltest/test.lua";
}

void NuvraLevel::PostChildrenInit(const TWindowStyle& style)
{
    Scene::PostChildrenInit(style);
    if (const int amount = style.GetInt("amountOfAssets", kAmountNotGiven); amount != kAmountNotGiven) {
        m_amountOfObjects = amount;
    }
    AttachStatusBar(false);
}

void NuvraLevel::Enter(Object& owner)
{
    Scene::Enter(owner);
    BuildPass();
}

void NuvraLevel::OnFirstUpdate()
{
    RefreshHudItems();
}

void NuvraLevel::BuildPass()
{
    if (TScript* const script = GetWindowScript()) {
        script->RunScript(kLevelScript);
    }
    m_textureFolder = FindTextureFolder();
    BuildManager();

    StatusBar* const statusBar = GetStatusBar();
    if (statusBar) {
        BuildWordList(*statusBar);
    }
    if (HasObjectsToFind()) {
        OpenSearch();
    } else if (statusBar) {
        ShowNothingLeft(*statusBar);
    }
}

TString NuvraLevel::FindTextureFolder() const
{
    if (NuvraGame::Instance()->IsConditionLocked()) {
        return GetWindowGlobals().GetString("hgoTextureDir") + "/";
    }
    return GetOwnSceneFolder() + "textures_" + GetOwnSceneName() + "/";
}

void NuvraLevel::BuildManager()
{
    if (m_manager) {
        m_manager->RemoveFromParent();
    }
    Core::DisplayObjectContainer* const main = GetMainContainer();
    Core::DisplayObjectContainer& parent = main ? *main : m_offStage;
    m_manager = parent.EmplaceChild<HOGManager>(m_textureFolder + "assets.xml", m_textureFolder, *this);
    m_manager->SetName("current_multilevel_manager");
    m_manager->SetFoundAction([this](const HOGManager& manager) { OnObjectFound(manager); });
    m_manager->SetRandomClickAction([this](const HOGManager&) { PunishRandomClicking(); });
    m_manager->RestoreFromConditions();
}

void NuvraLevel::BuildWordList(StatusBar& statusBar)
{
    m_wordList = Core::ObjectCast<HOGWordList>(statusBar.FindContentPanel(StatusBar::kWordListPanel));
    if (!m_wordList) {
        auto wordList = std::make_unique<HOGWordList>(this);
        wordList->SetName(StatusBar::kWordListPanel);
        m_wordList = *wordList;
        statusBar.AddContentPanel(std::move(wordList));
    }
    if (!m_wordList) {
        return;
    }
    // The list stays in the status bar, and so outlives this level.
    m_wordList->SetLevel(this);
    m_wordList->SetHoverAction([self = Core::ObjectRef(this)](HOGWordList& list, HOGWordList::Hover change) {
        if (self) {
            self->ShowDictionaryText(change == HOGWordList::Hover::Entered ? list.GetDictionaryText() : "");
        }
    });

    HOGManager::Words toFind;
    HOGManager::Words found;
    m_manager->CollectWords(toFind, found);
    m_wordList->Fill(toFind, found);
    const TLuaTable globals = GetWindowGlobals();
    m_wordList->SetPosition(globals.GetFloat("wordListX"), globals.GetFloat("wordListY"));
}

void NuvraLevel::OpenSearch()
{
    // Scripts spell the name this way.
    if (auto* const caption = GetStatusBar() ? GetStatusBar()->FindChildByName("MutiItemText") : nullptr) {
        caption->SetVisible(false);
    }
    ShowWordList();
    // The words are laid out now, not in the middle of the first frame.
    TPlatform::Instance()->GetTaskList().Run(TaskPhase::Draw);
    AttachAvailableItems(GetMainContainer());
    CreateItemNameLabel();
}

void NuvraLevel::ShowWordList()
{
    if (StatusBar* const statusBar = GetStatusBar()) {
        statusBar->ShowContentPanel(StatusBar::kWordListPanel, PanelMode::Normal);
    }
}

void NuvraLevel::ShowNothingLeft(StatusBar& statusBar)
{
    statusBar.CloseContentBox();
    statusBar.SetBackButtonBig();
    if (auto notice = MakeInstructionText("level/stages/minigames/common.lua", "no_more_clues_in_hog")) {
        m_nothingLeftNotice = *notice;
        statusBar.AddContentPanel(std::move(notice));
    }
}

void NuvraLevel::Update(Object& owner)
{
    if (PushPendingPopup()) {
        return;
    }
    Scene::Update(owner);
    // Under another scene, such as the map, it would be that scene's condition which completion adds.
    if (IsCurrent() && !HasObjectsToFind() && GetInteractions().AllItemUsesDone() &&
        !IsCompletionRequested()) {
        WindUp();
    }
}

bool NuvraLevel::PushPendingPopup()
{
    if (!AcceptsSearchInput() || !HasStarted()) {
        return false;
    }
    NuvraGame& game = *NuvraGame::Instance();
    for (const OneTimePopup& popup : kOneTimePopups) {
        if (game.GetProgress().eventFlags.Has(popup.pending)) {
            game.GetProgress().eventFlags.Set(popup.pending, false);
            game.PushNavLevel(popup.script);
            return true;
        }
    }
    return false;
}

/// One step from the last find toward the end of the scene.
void NuvraLevel::WindUp()
{
    if (AnyAvailableItemVisible()) {
        if (!std::exchange(m_availableItemsEnabled, true)) {
            EnableAvailableItems();
        }
        return;
    }
    const bool stoppedEffect = StopRunningEffect();
    GetRootContainer().SetEnabled(!stoppedEffect);
    if (stoppedEffect) {
        return;
    }
    if (m_manager && !NuvraGame::Instance()->GetCondition(GetSearchConditions().scene)) {
        m_manager->GetRewards().GiveAllPendingItems();
    }
    CompleteScene();
}

bool NuvraLevel::StopRunningEffect()
{
    if (m_manager && m_manager->StopRunningEffect()) {
        return true;
    }
    Core::Particles* const mist = m_penalty.GetMist();
    if (!mist || !mist->IsPlaying()) {
        return false;
    }
    mist->Stop();
    OnInteractionParticlesFinished(*mist);
    return true;
}

void NuvraLevel::Exit(Object& owner)
{
    Scene::Exit(owner);
    if (m_wordList) {
        m_wordList->Reset();
        ShowDictionaryText({});
    }
    if (m_nothingLeftNotice) {
        m_nothingLeftNotice->RemoveFromParent();
    }
}

void NuvraLevel::Resume(Object& owner)
{
    Scene::Resume(owner);
    if (IsActive() && m_manager) {
        m_manager->GetRewards().FinishPendingReward();
        m_manager->ArmIdleDeadline();
    }
}

void NuvraLevel::OnChildScenesClosed()
{
    Scene::OnChildScenesClosed();
    ShowWordList();
}

bool NuvraLevel::OnMouseDown(const TPoint& point)
{
    const StatusBar* const statusBar = GetStatusBar();
    if (IsCurrent() && statusBar && m_wordList && m_wordList == statusBar->GetCurrentContentPanel()) {
        for (const Core::ObjectId id : m_wordList->GetObjectsAt(point)) {
            m_manager->ShowHint(m_manager->FindObjectById(id));
        }
    }
    return Scene::OnMouseDown(point);
}

void NuvraLevel::OnObjectFound(const HOGManager& manager)
{
    if (m_wordList) {
        m_wordList->MarkFound(manager.GetLastFound()->GetId());
    }
    NuvraGame::Instance()->GetProgress().Save();
}

void NuvraLevel::ShowDictionaryText(const TString& text)
{
    StatusBar* const statusBar = GetStatusBar();
    if (!statusBar) {
        return;
    }
    if (text.IsEmpty()) {
        statusBar->HideTooltip();
    } else {
        statusBar->ShowTooltip(text);
    }
}

void NuvraLevel::PunishRandomClicking()
{
    const bool mistPlays = m_penalty.Start();
    m_penalty.ForfeitHints();
    m_manager->SetEnabled(!mistPlays);
}

void NuvraLevel::OnInteractionParticlesFinished(Core::Particles& particles)
{
    // The sparks of a used item report their end here too.
    if (&particles == m_penalty.GetMist()) {
        m_penalty.LiftShade();
        m_manager->SetEnabled(true);
    }
}

void NuvraLevel::OnAnimationFinished(Core::Tweening::Animator&)
{
    if (m_manager) {
        m_manager->GetRewards().FinishPendingReward();
    }
}

void NuvraLevel::ShowHintEffect()
{
    if (HasObjectsToFind()) {
        m_manager->ShowHint();
    } else {
        Scene::ShowHintEffect();
    }
}

void NuvraLevel::DeleteInteraction(FreeNavigationLibrary::Interactions::Interacion& interaction)
{
    if (m_manager) {
        m_manager->GetRewards().Forget(interaction.GetName());
    }
    Scene::DeleteInteraction(interaction);
}

bool NuvraLevel::HasObjectsToFind() const
{
    return m_manager && m_manager->GetRemaining() > 0;
}

bool NuvraLevel::HasPendingTwoAssetsInteractions()
{
    return HasObjectsToFind() || Scene::HasPendingTwoAssetsInteractions();
}

bool NuvraLevel::IsSearchActive() const
{
    NuvraGame& game = *NuvraGame::Instance();
    const TString scene = GetSearchConditions().scene;
    return AcceptsSearchInput() && !game.IsConditionLocked() &&
           !game.GetProgress().modeFlags.Has(ModeFlag::GameMode) && !game.GetCondition(scene) &&
           !game.GetCondition(scene + kAllAssetsFound);
}

int NuvraLevel::GetHitTestFlags() const
{
    return kItemHitAlpha;
}

} // namespace ZKT::Nuvra::States
