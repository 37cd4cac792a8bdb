#include "adventure/navigationgame.h"

#include "adventure/effects/fx.h"
#include "adventure/events/interactioneventmanager.h"
#include "adventure/events/timedevent.h"
#include "adventure/inventory/uiitems.h"
#include "adventure/screensnapshot.h"
#include "adventure/states/navigationlevel.h"
#include "adventure/transition.h"
#include "core/foundation/platform.h"
#include "core/render/textures/texture.h"
#include "core/script/binding.h"
#include "core/script/script.h"
#include "framework/display/stage.h"

#include <ranges>
#include <utility>

namespace ZKT::FreeNavigationLibrary {
namespace {

constexpr size_t kMaxTransitions = 2;

/// A snapshot taken in one display mode is of no use in the next.
class SnapshotResetTask : public TTask {
public:
    bool Run() override
    {
        ReleaseScreenSnapshot();
        return true;
    }
};

std::shared_ptr<States::NavigationLevel> InnermostOf(const std::shared_ptr<States::NavigationLevel>& level)
{
    const auto scene = level->GetTopMostScene();
    return scene ? scene : level;
}

} // namespace

NavigationGame::NavigationGame()
    : m_effects(std::make_unique<Fx>()), m_itemsBar(std::make_unique<Interactions::UIItems>()),
      m_eventManager(std::make_unique<Interactions::InteractionEventManager>()),
      m_bindings(std::make_unique<TScriptBindings>()),
      m_snapshotReset(TPlatform::Instance()->GetResetTaskList().Emplace<SnapshotResetTask>())
{
    RegisterScriptFunctions();
    RegisterLibraryClasses();
    s_instance = this;
}

NavigationGame::~NavigationGame()
{
    // Levels use the inventory bar and the effects while they go.
    m_transitions.clear();
    GetStateMachine().ReleaseStates();
    TakeCreatedState();
    ReleaseScreenSnapshot();
    s_instance = nullptr;
}

void NavigationGame::OnSceneScript(const TString&) {}

void NavigationGame::OnRecoveredScene(const TString&) {}

TString NavigationGame::GetInteractionFxScript()
{
    return "scripts/fx/falling_pink_dust.lua";
}

std::shared_ptr<TTexture> NavigationGame::GetTexture(const TString& name)
{
    const auto preloaded = m_preloader.Find(name);
    return preloaded ? preloaded : TTexture::Get(name);
}

void NavigationGame::PreLoadingFolder(const TString& folder)
{
    m_preloader.SetFolder(folder);
}

std::shared_ptr<States::NavigationLevel> NavigationGame::GetTopLevel() const
{
    return Core::StateCast<States::NavigationLevel>(GetCurrentState());
}

std::shared_ptr<States::NavigationLevel> NavigationGame::GetCurrentLevel()
{
    const auto& states = GetStateMachine().GetStates();
    for (const auto& state : std::views::reverse(states)) {
        if (const auto level = Core::StateCast<States::NavigationLevel>(state)) {
            return InnermostOf(level);
        }
    }
    return nullptr;
}

std::shared_ptr<Core::BaseGameState> NavigationGame::GetCurrentScene()
{
    const auto level = GetTopLevel();
    return level ? InnermostOf(level) : GetCurrentState();
}

void NavigationGame::PushNavLevel(const TString& levelScript)
{
    GetWindowScript()->CallGlobal("PushNavLevel", levelScript);
}

void NavigationGame::GameToSingleState(const TString& function, const TString& argument)
{
    CaptureSnapshotOfStates();
    GetStateMachine().PopAllStates();
    GetWindowScript()->CallGlobal(function, argument);
}

void NavigationGame::RecoverLastGame(const TString& levelScript)
{
    const NavigationTree tree = m_recorderParser.ReadRecordedTree(*this);
    m_recovering = !tree.empty();
    GameToSingleState("SwapToNavLevel", levelScript);
    if (const auto level = GetTopLevel(); level && m_recovering) {
        level->ReopenRecordedScenes(tree);
    }
}

void NavigationGame::EndRecovery()
{
    if (!std::exchange(m_recovering, false)) {
        return;
    }
    const auto level = GetTopLevel();
    if (const auto scene = level ? level->GetTopMostScene() : nullptr) {
        scene->CheckCompleted();
    }
}

void NavigationGame::RecordNavigationTreeUnlessRecovering()
{
    if (!m_recovering) {
        States::RecordNavigationTree(*this);
    }
}

void NavigationGame::CaptureSnapshotOfStates()
{
    if (GetCurrentState()) {
        CaptureScreenSnapshot();
    }
}

void NavigationGame::ChangeState(std::shared_ptr<Core::BaseGameState> state)
{
    CaptureSnapshotOfStates();
    Game::ChangeState(std::move(state));
}

void NavigationGame::PushState(std::shared_ptr<Core::BaseGameState> state)
{
    CaptureSnapshotOfStates();
    Game::PushState(std::move(state));
}

void NavigationGame::PopState()
{
    CaptureSnapshotOfStates();
    const auto level = GetTopLevel();
    const TransitionPair pair =
        level ? level->GetTransitionPair(Core::StateStatus::Popped) : TransitionPair();
    GetStateMachine().PopState();
    StartTransitions(pair);
}

void NavigationGame::StartTransition(const TransitionRecord& record)
{
    m_inputBlocked = true;
    if (m_transitions.size() < kMaxTransitions) {
        m_transitions.push_back(std::make_unique<Transition>());
        m_transitions.back()->StartTransitionRecord(record);
    }
}

void NavigationGame::StartTransitions(const TransitionPair& pair)
{
    StartTransition(pair.enter);
    StartTransition(pair.exit);
}

void NavigationGame::AdvanceTransition()
{
    m_transitions.back()->Update();
    std::erase_if(m_transitions, [](const auto& transition) { return transition->IsTransitionDone(); });
    if (!m_transitions.empty()) {
        return;
    }
    if (const auto level = GetTopLevel()) {
        level->OnTransitionsFinished();
    }
    EndRecovery();
}

bool NavigationGame::RunLuaText(const TString& text)
{
    return text.IsEmpty() || GetWindowScript()->DoLuaString(text);
}

void NavigationGame::QueueLuaText(const TString& text)
{
    m_luaQueue.push_back(text);
}

void NavigationGame::RunQueuedTexts()
{
    for (const TString& text : std::exchange(m_luaQueue, {})) {
        RunLuaText(text);
    }
}

void NavigationGame::RegisterMouseHandlerFactory(const TString& name, MouseHandlerCreator creator)
{
    m_mouseHandlerFactories.Register(name, creator);
}

MouseHandlerCreator NavigationGame::FindMouseHandlerFactory(const TString& name) const
{
    return m_mouseHandlerFactories.Find(name);
}

bool NavigationGame::RegisterTimedEventFactory(const TString& name, TimedEventCreator creator)
{
    return m_timedEventFactories.Register(name, creator);
}

TimedEventCreator NavigationGame::FindTimedEventFactory(const TString& name) const
{
    return m_timedEventFactories.Find(name);
}

void NavigationGame::Update()
{
    if (m_transitions.empty()) {
        m_inputBlocked = false;
        EndRecovery();
        Game::Update();
    } else {
        AdvanceTransition();
    }
    RunQueuedTexts();
}

void NavigationGame::Draw()
{
    if (!m_statesVisible) {
        HoldLastPicture();
        return;
    }
    DrawStates();
    if (!IsRenderingSnapshot()) {
        m_outdatedSnapshot = GetScreenSnapshot();
        for (const auto& transition : m_transitions) {
            transition->Draw(TDrawInfo());
        }
        DrawWatermark();
    }
}

/// Every frame starts blank, so without this a change of scene would flash black.
void NavigationGame::HoldLastPicture()
{
    if (const auto& snapshot = GetScreenSnapshot(); snapshot && snapshot != m_outdatedSnapshot.lock()) {
        snapshot->Draw(TDrawInfo({}, 1, 1, DrawFlag::FromOrigin));
    }
}

void NavigationGame::SetFocus(const TString& name)
{
    if (const auto level = GetCurrentLevel()) {
        level->SetFocusByName(name);
    }
}

Core::InteractiveObject* NavigationGame::FindInCurrentScene(const TString& name)
{
    const auto scene = GetCurrentScene();
    return scene ? scene->GetRootContainer().FindChildByName<Core::InteractiveObject>(name) : nullptr;
}

void NavigationGame::EnableDisplayObject(const TString& name, bool enabled)
{
    if (Core::InteractiveObject* const object = FindInCurrentScene(name)) {
        object->SetEnabled(enabled);
    }
}

void NavigationGame::SetVisibleDisplayObject(const TString& name, bool visible)
{
    if (Core::InteractiveObject* const object = FindInCurrentScene(name)) {
        object->SetVisible(visible);
    }
}

bool NavigationGame::OnMouseUp(const TPoint& point)
{
    return !m_inputBlocked && Game::OnMouseUp(point);
}

bool NavigationGame::OnMouseDown(const TPoint& point)
{
    return !m_inputBlocked && Game::OnMouseDown(point);
}

bool NavigationGame::OnMouseMove(const TPoint& point)
{
    return !m_inputBlocked && Game::OnMouseMove(point);
}

bool NavigationGame::OnMouseLeave()
{
    return !m_inputBlocked && Game::OnMouseLeave();
}

bool NavigationGame::OnMouseOther(const TPoint& point)
{
    return !m_inputBlocked && Game::OnMouseOther(point);
}

bool NavigationGame::OnKeyDown(int key, int modifiers)
{
    return !m_inputBlocked && Game::OnKeyDown(key, modifiers);
}

bool NavigationGame::OnKeyUp(int key)
{
    return !m_inputBlocked && Game::OnKeyUp(key);
}

bool NavigationGame::OnChar(const TString& text)
{
    return !m_inputBlocked && Game::OnChar(text);
}

} // namespace ZKT::FreeNavigationLibrary
