// A scene's life: how it is set up, entered, updated, covered and left.

#include "game/scenes/scene.h"

#include "adventure/effects/fx.h"
#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/lupa.h"
#include "adventure/inventory/uiitems.h"
#include "adventure/mouse/interactionmouseeventnormalnuvra.h"
#include "adventure/screensnapshot.h"
#include "adventure/states/scenefunctions.h"
#include "adventure/thought.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/platform.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/descendants.h"
#include "framework/display/movieclip.h"
#include "framework/display/stage.h"
#include "framework/media/particles.h"
#include "game/hud/hintsbar.h"
#include "game/hud/itemspanel.h"
#include "game/hud/statusbar.h"
#include "game/hud/widgets/nuvrasoundobject.h"
#include "game/hud/widgets/scontainer.h"
#include "game/scenes/graphwalker.h"
#include "game/scenes/griditemaligner.h"
#include "game/scenes/scenebinding.h"
#include "game/scenes/scenegrapheditor.h"
#include "game/shell/datascript.h"
#include "game/shell/nuvragame.h"

#include <utility>

namespace ZKT::Nuvra::States {
namespace {

namespace Library = FreeNavigationLibrary;

constexpr int kInventoryColumns = 3;
constexpr int kWalkerHeadingSamples = 20;
constexpr float kMsPerSecond = 1000;
/// As the scene's music or ambient sound, this stops what is playing.
constexpr const char* kSilence = "kill";

void ShowNormalCursor()
{
    TPlatform::Instance()->UseCustomCursor(true);
    NuvraGame::Instance()->SelectCursor(CursorId::Normal);
}

TString ReadTargetFxName()
{
    const TScript* const script = GetWindowScript();
    const TString name = script ? script->GetGlobalString("TwoAssetsConditionFx") : TString();
    return name.IsEmpty() ? "twoAssetsCrossFade" : name;
}

std::unique_ptr<GraphWalker> MakeWalker(const TLuaTable& table, const std::shared_ptr<TClock>& clock)
{
    auto picture = std::make_unique<Core::Bitmap>();
    picture->SetAnimatedImage(TAnimatedTexture::Get(table.GetString("image")), "DoAnim");
    const Core::SteeringBehaviors::VehicleSettings settings{
        .smoothing = true,
        .smootherSamples = kWalkerHeadingSamples,
        .mass = table.GetFloat("mass", 1),
        .maxSpeed = table.GetFloat("maxSpeed", 1),
        .maxForce = table.GetFloat("maxForce", 1),
    };
    auto walker = std::make_unique<GraphWalker>(settings, table.GetString("graph"), std::move(picture),
                                                table.GetFloat("minDistanceToTarget", 1), clock);
    walker->SetPauseRange(Truncate(table.GetFloat("minLoopDelay") * kMsPerSecond),
                          Truncate(table.GetFloat("maxLoopDelay") * kMsPerSecond));
    walker->SetLoop(true);
    return walker;
}

} // namespace

Scene::Scene() : m_script(std::make_unique<DataScript>(kLevelScript))
{
    NuvraGame& game = *NuvraGame::Instance();
    game.GetItemsBar().SetAligner(std::make_unique<GridItemAligner>(kInventoryColumns));
    SetTargetFx(ReadTargetFxName());
    BindScriptFunctions();
    GetItemSounds().RunScript("level/common/sounds_for_items.lua");
    game.SelectCursor(CursorId::Wait);
}

Scene::~Scene()
{
    RemoveInstructions();
    ReleaseStatusBar();
}

void Scene::BindScriptFunctions()
{
    if (TScript* const script = GetWindowScript()) {
        script->Bind("SceneGetChildrenName", &Library::States::SceneGetChildrenName);
        script->Bind("SceneResetClass", &ClearFoundItemImages);
        script->Bind("TakeOfferedItems", [] {
            Scene* const scene = Core::ObjectCast<Scene>(CurrentInteractive());
            return scene && scene->TakeOfferedItems();
        });
    }
    BindCheckCallToActions();
    BindSceneFunction("SetEnableNavigation", *this, &Scene::SetEnableNavigation);
}

void Scene::BindCheckCallToActions()
{
    BindSceneFunction("CheckCallToActions", *this, &Scene::CheckCallToActions);
}

TLuaTable Scene::GetLevelTable(const TString& name) const
{
    return m_script->GetTable(name);
}

void Scene::CreateMouseHandler()
{
    SetUpMouseHandler(Library::Interactions::InteractionMouseEventNormalNuvra::kFactoryName);
}

void Scene::PostChildrenInit(const TWindowStyle& style)
{
    InteractiveLevel::PostChildrenInit(style);
    GetInteractions().RegisterConditions(style.GetTableOrEmpty("RegisterConditions"));
    ReadSceneKeys(style);
    CreateGraphWalkers(style.GetTableOrEmpty("graphswalkers"));

    if (style.GetBool("addStatusBar", true) && GetRootContainer().GetNumChildren() > 0) {
        m_backCommand = style.GetFunction("backCommand");
        AttachStatusBar(false);
        ShowInstructions(style.GetString("instructions"));
    }
    for (auto* const bitmap : Core::GetDescendantsOfKind<Core::Bitmap>(GetRootContainer())) {
        bitmap->SetClock(GetClock());
    }
    ApplySceneSounds();
}

void Scene::ReadSceneKeys(const TWindowStyle& style)
{
    m_ambient = style.GetString("ambient");
    m_music = style.GetString("music");
    m_showSuccessScreen = style.GetBool("showSuccessScreen", true);
    m_enableStatusBar = style.GetBool("enableStatusBar", true);
    m_enabledHints = style.GetBool("enabledHints", true);
    m_showCircleIcons = style.GetBool("showCircleIcons");
    m_cursor.SetRollOverCursor(style.GetInt("rollOverCursor", -1));
    m_availableHints.Read(style.GetTableOrEmpty("availableHints"));
}

void Scene::ApplySceneSounds()
{
    SceneSounds& sounds = NuvraGame::Instance()->GetSceneSounds();
    if (m_ambient == kSilence) {
        m_ambient = {};
        sounds.StopAmbient();
    }
    if (m_music == kSilence) {
        m_music = {};
        sounds.StopMusic();
    }
    sounds.PlayAmbient(m_ambient);
    sounds.PlayMusic(m_music);
}

void Scene::CreateGraphWalkers(const TLuaTable& list)
{
    for (const TLuaTable& table : list.Tables()) {
        m_walkers.push_back(MakeWalker(table, GetClock()));
    }
}

void Scene::PlaceWalkers()
{
    for (auto& walker : std::exchange(m_walkers, {})) {
        if (Core::DisplayObjectContainer* const ui = GetUIContainer()) {
            ui->AddChild(std::move(walker)).StartWalk();
        }
    }
}

void Scene::Enter(Object& owner)
{
    InteractiveLevel::Enter(owner);
    NuvraGame& game = *NuvraGame::Instance();
    LoadHintPositions();
    GetInteractions().RefreshInventory(game.GetItemsBar());
    m_recheckLevelCondition = false;
    m_interactionsPending = true;

    // In a swap the scene before this one has left since, and has taken its hold on the status bar along.
    if (StatusBar* const bar = GetStatusBar()) {
        TakeOverHintsBar();
        bar->SetBackCommand(m_backCommand);
        if (ItemsPanel* const panel = bar->GetItemPanel()) {
            panel->Refresh();
        }
        if (m_instructionsShutContentBox && GetContentBox()) {
            GetContentBox()->SetEnabled(false);
        }
    }

    CollectCallToActions();
    PlaceWalkers();
    CreateThoughtsBar(GetUIContainer());
    CreateHandContainer(GetUIContainer());
    m_completed = false;
    OnFirstUpdate();
    AssignParticleClocks();

    // Input comes back with the first update.
    GetRootContainer().SetEnabled(false);
    m_inputLocked = false;
    CheckCallToActions();
    ShowNormalCursor();
    game.GetDiaryBook();
}

void Scene::LoadHintPositions()
{
    constexpr const char* kFile = "level/common/hints.lua";
    if (!FileExists(kFile)) {
        return;
    }
    // The script spells the name this way.
    const DataScript script(kFile);
    for (const TLuaTable& entry : script.GetTable("listOfPostionForParticles").Tables()) {
        SetHintPosition(entry.GetString("asset"), {entry.GetFloat("x"), entry.GetFloat("y")});
    }
}

void Scene::CollectCallToActions()
{
    m_callToActions.clear();
    for (const auto* const layer : {GetMainContainer(), GetMiddleContainer(), GetUIContainer()}) {
        if (!layer) {
            continue;
        }
        for (auto* const container : Core::GetDescendantsOfKind<SContainer>(*layer)) {
            if (container->IsCallToAction()) {
                m_callToActions.emplace_back(container);
            }
        }
    }
}

void Scene::CheckCallToActions()
{
    for (const auto& container : m_callToActions) {
        if (container) {
            container->CheckConditions();
        }
    }
}

void Scene::AssignParticleClocks()
{
    for (auto* const particles : Core::GetDescendantsOfKind<Core::Particles>(GetRootContainer())) {
        particles->SetClock(GetClock());
    }
}

void Scene::OnFirstUpdate()
{
    CreateItemNameLabel();
    Core::DisplayObjectContainer* const ui = GetUIContainer();
    if (ui && GetThoughts() && GetHand()) {
        ui->AdoptAt(*GetThoughts(), 0);
        ui->Adopt(*GetHand());
    }
    AttachAvailableItems(GetMainContainer());
    if (IsSearchActive() && GetStatusBar()) {
        GetStatusBar()->ResetContentPanels();
    }
    if (!m_enableStatusBar) {
        SetEnableNavigation(false);
    }
    RefreshHudItems();
}

void Scene::Update(Object& owner)
{
    if (!m_inputLocked) {
        GetRootContainer().SetEnabled(true);
    }
    if (std::exchange(m_interactionsPending, false)) {
        GetInteractions().ProcessRegistrations();
    }
    InteractiveLevel::Update(owner);
    if (!BecomeActive()) {
        return;
    }

    if (m_itemPanelGlow && !m_itemPanelGlow->IsPlaying()) {
        m_itemPanelGlow->SetVisible(false);
    }
    if (std::exchange(m_recheckLevelCondition, false)) {
        CheckLevelCondition();
    }
    UpdatePointer();
    GetFx().Update();
}

bool Scene::BecomeActive()
{
    s_active = Core::ObjectCast<Scene>(Current());
    return IsActive();
}

void Scene::CheckLevelCondition()
{
    if (ExecuteSceneInteraction()) {
        NuvraGame::Instance()->AddCondition(GetSceneCondition());
        InformParentImDone();
    }
}

void Scene::Draw()
{
    if (HasPendingChildren()) {
        return;
    }
    if (GetStatusBar() && Library::IsRenderingSnapshot()) {
        RefreshLevelBindings();
    }
    InteractiveLevel::Draw();
    if (m_graphEditor) {
        m_graphEditor->Get().Draw(TDrawInfo());
    }
}

void Scene::ApplyAspectRatio()
{
    InteractiveLevel::ApplyAspectRatio();
    DrawMagnifyingGlass();
}

void Scene::Exit(Object& owner)
{
    InteractiveLevel::Exit(owner);
    RemoveInstructions();
    if (StatusBar* const bar = GetStatusBar()) {
        PutStatusBarAtRest();
        if (HintsBar* const hints = bar->GetHintsBar()) {
            hints->HintUsed().Clear();
        }
        bar->CloseContentBox();
        bar->SetBackCommand({});
        // What the hand held goes back with it.
        if (ItemsPanel* const inventory = bar->GetItemPanel()) {
            inventory->EmptySlotOfHeldItem({});
        }
    }
}

void Scene::Pause(Object& owner)
{
    InteractiveLevel::Pause(owner);
    NuvraSoundObject::PauseAll();
}

void Scene::PauseSceneClock()
{
    InteractiveLevel::PauseSceneClock();
    // A scene opens over this one, which stands still beneath it: what the hand held would stand there too,
    // drawn under the new scene beside its own picture in the inventory.
    ReleaseHeldItem();
    PutStatusBarAtRest();
    NuvraSoundObject::PauseAll();
}

void Scene::Resume(Object& owner)
{
    InteractiveLevel::Resume(owner);
    ShowNormalCursor();
    m_recheckLevelCondition = true;
    if (BecomeActive()) {
        RefreshAfterReturn();
        NuvraGame::Instance()->SetTransitionFlag(true);
    }
}

void Scene::OnChildScenesClosed()
{
    InteractiveLevel::OnChildScenesClosed();
    BindCheckCallToActions();
    RefreshAfterReturn();
}

void Scene::RefreshAfterReturn()
{
    // Only a scene that has the bar takes it back. One that has none, such as a game, a dialog or the diary,
    // lies over the scene that has it, and would otherwise bring it out over itself, live.
    if (GetStatusBar()) {
        AttachStatusBar(true);
    }
    TakeOverHintsBar();
    RefreshLevelBindings();
    if (KindCast<Library::Interactions::Lupa>(GetSelectedItem())) {
        TPlatform::Instance()->UseCustomCursor(false);
        DrawMagnifyingGlass();
    }
    CheckCallToActions();
    GetInteractions().ProcessRegistrations();

    NuvraGame& game = *NuvraGame::Instance();
    game.SelectCursor(CursorId::Normal);
    game.GetItemsBar().Refresh();
    RefreshHudItems();
    ApplySceneSounds();
    NuvraSoundObject::ResumeAll();
}

void Scene::OnTransitionsFinished()
{
    InteractiveLevel::OnTransitionsFinished();
    if (IsActive()) {
        ShowNormalCursor();
    }
}

void Scene::OnItemsEarned(const std::vector<TString>& names)
{
    CheckCallToActions();
    RefreshHudItems();
    InteractiveLevel::OnItemsEarned(names);
}

} // namespace ZKT::Nuvra::States
