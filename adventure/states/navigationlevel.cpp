#include "adventure/states/navigationlevel.h"

#include "adventure/events/timedevent.h"
#include "adventure/navigationgame.h"
#include "adventure/screensnapshot.h"
#include "adventure/states/scenefunctions.h"
#include "adventure/textfunctions.h"
#include "core/foundation/animtask.h"
#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/script.h"
#include "core/script/windows/modalwindow.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/tweening/animator.h"

#include <utility>

namespace ZKT::FreeNavigationLibrary::States {

/// Waits until its level is on top, and then runs the level's "actionOnComplete".
class NavigationLevel::KillSceneTask : public TAnimTask {
public:
    explicit KillSceneTask(NavigationLevel& level)
        : TAnimTask(TPlatform::Instance()->GetWindowManager()->GetTopModal()->GetClock()), m_level(level)
    {
    }

    bool Animate() override
    {
        if (!m_level) {
            return false;
        }
        // No scene can be popped during a transition, such as that of a dialog which has just closed over it.
        NavigationGame& game = *NavigationGame::Instance();
        const auto current = game.GetCurrentLevel();
        if (m_level != current.get() || game.IsInputBlocked()) {
            return true;
        }
        current->RunActionOnComplete();
        return false;
    }

private:
    Core::ObjectRef<NavigationLevel> m_level;
};

NavigationLevel::NavigationLevel()
{
    s_underConstruction = this;
}

NavigationLevel::~NavigationLevel() = default;

void NavigationLevel::InitFromLua(const TWindowStyle& style)
{
    BaseGameState::InitFromLua(style);
    const TString path = GetWindowScript()->GetGlobalString(kCurrentScriptGlobal);
    m_sceneName = SceneNameFromScript(path);
    m_sceneFolder = TextBeforeLast(path, '/', false);
}

void NavigationLevel::PostChildrenInit(const TWindowStyle& style)
{
    LoadTransitions(style.GetTableOrEmpty("config").GetTableOrEmpty("transitions"));
    TPlatform::Instance()->GetTaskList().Run(TaskPhase::Draw);

    m_actionOnComplete = style.GetString("actionOnComplete");
    m_allowInNavigationGraph = style.GetBool("allowInNavigationGraph", true);
    for (const TLuaTable& child : style.GetTableOrEmpty("children").Tables()) {
        m_children.push_back(child.GetString("name"));
    }
    // A recovery opens the scenes that were recorded instead.
    m_childrenPending = !m_children.empty() && !NavigationGame::Instance()->IsRecovering();
    LoadTimedEvents(style.GetTableOrEmpty("available_timed_events"));
}

void NavigationLevel::LoadTransitions(const TLuaTable& table)
{
    using enum Core::StateStatus;
    for (const auto& [change, key] : {std::pair{Pushed, "onPush"}, {Changed, "onSwap"}, {Popped, "onPop"}}) {
        if (const auto pair = table.GetTable(key)) {
            m_transitionPairs[change] = TransitionPair::FromTable(*pair);
        }
    }
}

void NavigationLevel::LoadTimedEvents(const TLuaTable& list)
{
    for (const TLuaTable& entry : list.Tables()) {
        const auto create = NavigationGame::Instance()->FindTimedEventFactory(entry.GetString("type"));
        auto event = create ? create() : nullptr;
        if (event && event->Load(entry, *this) && event->CanFire()) {
            m_timedEvents.push_back(std::move(event));
        }
    }
}

TString NavigationLevel::GetSceneName() const
{
    const auto scene = GetTopScene();
    const TString name = scene ? scene->GetSceneName() : TString();
    return name.IsEmpty() ? m_sceneName : name;
}

TString NavigationLevel::GetSceneFolder() const
{
    const auto scene = GetTopScene();
    const TString folder = scene ? scene->GetSceneFolder() : TString();
    return folder.IsEmpty() ? m_sceneFolder : folder;
}

TString NavigationLevel::GetScriptPath() const
{
    return m_sceneFolder + m_sceneName + ".lua";
}

TString NavigationLevel::GetSceneCondition() const
{
    return GetSceneFolder() + GetSceneName();
}

TransitionPair NavigationLevel::GetTransitionPair(Core::StateStatus change) const
{
    const auto found = m_transitionPairs.find(change);
    return found == m_transitionPairs.end() ? TransitionPair() : found->second;
}

bool NavigationLevel::HasContent() const
{
    return GetRootContainer().GetNumChildren() > 0;
}

void NavigationLevel::Enter(Object& owner)
{
    BaseGameState::Enter(owner);
    OnSceneActivated();

    // A recovered level is simply there. Any other stays unseen until its entry transition covers it.
    NavigationGame& game = *NavigationGame::Instance();
    m_started = game.IsRecovering();
    game.SetTransitionFlag(m_started);
    m_finishPending = false;

    if (m_parent) {
        m_parent->OnLoseFocus();
    }
    if (HasContent()) {
        game.RecordNavigationTreeUnlessRecovering();
    }
}

void NavigationLevel::Exit(Object& owner)
{
    BaseGameState::Exit(owner);
    DestroySceneStack();
    if (!m_started) {
        NavigationGame::Instance()->SetTransitionFlag(true);
    }
}

void NavigationLevel::Resume(Object& owner)
{
    OnSceneActivated();
    BaseGameState::Resume(owner);
    s_current = this;
    if (const auto scene = GetTopScene()) {
        scene->Resume(*this);
    }
    GetClock()->Resume();
    if (IsCurrent()) {
        NavigationGame::Instance()->RecordNavigationTreeUnlessRecovering();
    }
}

void NavigationLevel::Pause(Object& owner)
{
    BaseGameState::Pause(owner);
    if (const auto scene = GetTopScene()) {
        scene->Pause(*this);
    }
    if (IsCurrent()) {
        OnLoseFocus();
        GetClock()->Pause();
    }
}

void NavigationLevel::Update(Object& owner)
{
    s_current = this;
    if (s_underConstruction == this) {
        s_underConstruction.Reset();
    }

    if (m_childrenPending) {
        ApplyPendingScenes();
    } else if (m_childDone) {
        OnChildDone();
    } else if (m_finishPending) {
        FinishScene();
    } else if (m_started || !StartEntryTransitions()) {
        Run(owner);
    }
}

bool NavigationLevel::StartEntryTransitions()
{
    NavigationGame& game = *NavigationGame::Instance();
    m_started = true;
    game.SetTransitionFlag(true);
    if (!m_transitionPairs.contains(GetStatus())) {
        return false;
    }
    game.StartTransitions(GetTransitionPair(GetStatus()));
    return true;
}

void NavigationLevel::Run(Object& owner)
{
    UpdateAnimations();
    if (const auto scenes = m_scenes) {
        scenes->Update();
    }
    if (IsCurrent()) {
        BaseGameState::Update(owner);
        if (std::exchange(m_completeArmed, false)) {
            ScheduleKill();
        }
    }
}

void NavigationLevel::CheckCompleted()
{
    if (NavigationGame::Instance()->GetCondition(GetSceneCondition())) {
        RequestCompletion(kCompletionDelayMs);
    }
}

void NavigationLevel::RequestCompletion(int delayMs)
{
    m_completeArmed = true;
    m_completionDelay = delayMs;
}

void NavigationLevel::ScheduleKill()
{
    if (const auto pending = s_pendingKill.lock()) {
        pending->Cancel();
    }
    const auto task = TPlatform::Instance()->GetTaskList().Emplace<KillSceneTask>(*this);
    task->SetPeriod(static_cast<uint32_t>(std::exchange(m_completionDelay, 0)));
    s_pendingKill = task;
}

bool NavigationLevel::RunActionOnComplete()
{
    // The script may replace the text, or close this level.
    const TString action = m_actionOnComplete;
    return NavigationGame::Instance()->RunLuaText(action);
}

void NavigationLevel::InformParentImDone()
{
    if (m_parent) {
        m_parent->m_childDone = true;
    }
}

void NavigationLevel::FinishScene()
{
    NavigationGame& game = *NavigationGame::Instance();
    m_finished = true;
    game.AddCondition(m_sceneFolder + m_sceneName);
    if (m_parent) {
        InformParentImDone();
        return;
    }
    const TransitionPair pair = GetTransitionPair(Core::StateStatus::Popped);
    Close();
    game.StartTransitions(pair);
}

void NavigationLevel::OnChildDone()
{
    m_childDone = false;
    const auto scenes = m_scenes;
    if (!scenes) {
        return;
    }
    const auto scene = GetTopScene();
    if (scene ? scene->HasContent() : HasContent()) {
        CaptureScreenSnapshot();
    }
    if (!scene) {
        FinishScene();
        return;
    }

    scene->m_finished = true;
    const bool isLast = scenes->GetStates().size() == 1;
    if (isLast && m_parent) {
        FinishScene();
        return;
    }
    scenes->PopState();
    if (isLast && !HasContent()) {
        FinishScene();
        return;
    }
    m_finishPending = isLast;
    NavigationGame::Instance()->StartTransitions(scene->GetTransitionPair(Core::StateStatus::Popped));
}

void NavigationLevel::OnChildScenesClosed()
{
    GetClock()->Resume();
    NavigationGame::Instance()->RecordNavigationTreeUnlessRecovering();
}

void NavigationLevel::OnTransitionsFinished()
{
    if (const auto scene = GetTopScene()) {
        scene->OnTransitionsFinished();
    }
}

void NavigationLevel::PauseSceneClock()
{
    GetClock()->Pause();
}

void NavigationLevel::Draw()
{
    if (m_childrenPending) {
        return;
    }
    BaseGameState::Draw();
    if (m_started) {
        for (const auto& scene : GetScenes()) {
            scene->Draw();
        }
    }
}

void NavigationLevel::ApplyAspectRatio()
{
    for (const auto& scene : GetScenes()) {
        scene->ApplyAspectRatio();
    }
    BaseGameState::ApplyAspectRatio();
}

bool NavigationLevel::OnMouseLeave()
{
    const auto scene = GetTopScene();
    return scene && scene->OnMouseLeave();
}

void NavigationLevel::OnMouseCancel()
{
    if (const auto scene = GetTopScene()) {
        scene->OnMouseCancel();
    }
    BaseGameState::OnMouseCancel();
}

bool NavigationLevel::OnMouseUp(const TPoint& point)
{
    const auto scene = GetTopScene();
    return scene ? scene->OnMouseUp(point) : BaseGameState::OnMouseUp(point);
}

bool NavigationLevel::OnMouseDown(const TPoint& point)
{
    const auto scene = GetTopScene();
    return scene ? scene->OnMouseDown(point) : BaseGameState::OnMouseDown(point);
}

bool NavigationLevel::OnMouseMove(const TPoint& point)
{
    const auto scene = GetTopScene();
    return scene ? scene->OnMouseMove(point) : BaseGameState::OnMouseMove(point);
}

bool NavigationLevel::OnMouseOther(const TPoint& point)
{
    const auto scene = GetTopScene();
    return scene ? scene->OnMouseOther(point) : BaseGameState::OnMouseOther(point);
}

bool NavigationLevel::OnKeyDown(int key, int modifiers)
{
    const auto scene = GetTopScene();
    return scene ? scene->OnKeyDown(key, modifiers) : BaseGameState::OnKeyDown(key, modifiers);
}

void NavigationLevel::OnActivate()
{
    BaseGameState::OnActivate();
    if (const auto scene = GetTopScene()) {
        scene->OnActivate();
    }
}

void NavigationLevel::OnDeactivate()
{
    BaseGameState::OnDeactivate();
    if (const auto scene = GetTopScene()) {
        scene->OnDeactivate();
    }
}

} // namespace ZKT::FreeNavigationLibrary::States
