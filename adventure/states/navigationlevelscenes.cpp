// How a navigation level opens and closes its scenes.

#include "adventure/navigationgame.h"
#include "adventure/screensnapshot.h"
#include "adventure/states/navigationlevel.h"
#include "adventure/states/scenefunctions.h"
#include "adventure/textfunctions.h"
#include "core/foundation/clock.h"
#include "core/foundation/files/filesystem.h"
#include "core/script/script.h"

#include <utility>

namespace ZKT::FreeNavigationLibrary::States {
namespace {

void PrepareSceneScript(const TString& scriptPath, bool snapshot)
{
    NavigationGame::Instance()->OnSceneScript(scriptPath);
    if (snapshot) {
        CaptureScreenSnapshot();
    }
    TScript& script = *GetWindowScript();
    script.SetGlobal(kCurrentScriptGlobal, scriptPath);
    script.SetGlobal("gInsertScene", false);
}

} // namespace

std::shared_ptr<NavigationLevel> NavigationLevel::GetTopScene() const
{
    return m_scenes ? Core::StateCast<NavigationLevel>(m_scenes->GetCurrentState()) : nullptr;
}

std::shared_ptr<NavigationLevel> NavigationLevel::GetTopMostScene() const
{
    const auto scene = GetTopScene();
    const auto inner = scene ? scene->GetTopMostScene() : nullptr;
    return inner ? inner : scene;
}

std::vector<std::shared_ptr<NavigationLevel>> NavigationLevel::GetScenes() const
{
    if (!m_scenes) {
        return {};
    }
    return m_scenes->GetStatesOfKind<NavigationLevel>();
}

std::shared_ptr<Core::StateMachine> NavigationLevel::RequireSceneStack()
{
    if (!m_scenes) {
        m_scenes = std::make_shared<Core::StateMachine>(*this);
    }
    return m_scenes;
}

void NavigationLevel::DestroySceneStack()
{
    if (const auto scenes = m_scenes) {
        scenes->PopAllStates();
        m_scenes.reset();
    }
}

std::shared_ptr<NavigationLevel> NavigationLevel::TakeBuiltScene()
{
    auto scene = Core::StateCast<NavigationLevel>(NavigationGame::Instance()->TakeCreatedState());
    if (scene) {
        scene->m_parent = this;
    }
    return scene;
}

std::shared_ptr<NavigationLevel> NavigationLevel::PushScene(const TString& scriptPath, bool snapshot)
{
    // The script, like the scenes that are paused and entered, may close this level.
    const auto self = shared_from_this();
    PrepareSceneScript(scriptPath, snapshot);
    GetWindowScript()->RunScript(scriptPath);
    auto scene = TakeBuiltScene();
    RequireSceneStack()->PushState(scene);
    return scene;
}

void NavigationLevel::SwapScene(const TString& scriptPath, bool snapshot)
{
    const auto self = shared_from_this();
    PrepareSceneScript(scriptPath, snapshot);
    if (FileExists(scriptPath)) {
        GetWindowScript()->RunScript(scriptPath);
    }
    if (const auto scene = TakeBuiltScene()) {
        RequireSceneStack()->ChangeState(scene);
        s_current = scene.get();
    }
}

std::shared_ptr<NavigationLevel> NavigationLevel::OpenScene(const TString& scriptPath, bool snapshot)
{
    const auto self = shared_from_this();
    OnLoseFocus();
    PauseSceneClock();
    auto scene = PushScene(scriptPath, snapshot);
    // A script that builds no scene leaves this level on top, and it must not stand frozen there.
    if (!scene && !GetTopScene()) {
        GetClock()->Resume();
    }
    return scene;
}

void NavigationLevel::PopWithTransition()
{
    NavigationGame& game = *NavigationGame::Instance();
    if (game.IsInputBlocked()) {
        return;
    }
    CaptureScreenSnapshot();
    game.StartTransitions(GetTransitionPair(Core::StateStatus::Popped));

    const auto parent = m_parent;
    Close();
    s_current = parent ? parent->GetTopScene().get() : nullptr;
    if (parent && !s_current) {
        const auto keptAlive = parent->shared_from_this();
        parent->OnChildScenesClosed();
    }
}

void NavigationLevel::ApplyPendingScenes()
{
    m_childrenPending = false;
    bool anyOpened = false;
    for (const TString& entry : m_children) {
        const TString condition = m_sceneFolder + TextAfterLast(entry, ':');
        const bool forced = TextBeforeLast(entry, ':', true) == "forceLoad";
        if (forced || !NavigationGame::Instance()->GetCondition(condition)) {
            // A child whose script builds no level leaves nothing to wait for.
            anyOpened = OpenScene(condition + ".lua", false) || anyOpened;
        }
    }
    if (!anyOpened && !HasContent()) {
        FinishScene();
    }
}

void NavigationLevel::ReopenRecordedScenes(const NavigationTree& nodes)
{
    const auto self = shared_from_this();
    OnLoseFocus();
    PauseSceneClock();
    for (const NavigationTreeNode& node : nodes) {
        if (m_sceneName == "root" && node.path == nodes.front().path) {
            NavigationGame::Instance()->OnRecoveredScene(node.path);
        }
        const auto scene = PushScene(node.path, false);
        if (scene && !node.children.empty()) {
            scene->ReopenRecordedScenes(node.children);
        }
    }
    // None of them could be built again: this level is on top, as after a failed push.
    if (!GetTopScene()) {
        GetClock()->Resume();
    }
}

} // namespace ZKT::FreeNavigationLibrary::States
