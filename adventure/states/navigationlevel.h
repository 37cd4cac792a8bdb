#pragma once

#include "adventure/navigationtreenode.h"
#include "adventure/transitionrecord.h"
#include "framework/media/soundhandler.h"
#include "framework/objectref.h"
#include "framework/states/basegamestate.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ZKT::Core {
class DisplayObject;
namespace Tweening {
class Animator;
}
} // namespace ZKT::Core

namespace ZKT::FreeNavigationLibrary {
class TimedEvent;
}

namespace ZKT::FreeNavigationLibrary::States {

struct SceneTransitionRequest;

/// A screen of the adventure that can hold a stack of further levels, its scenes, to any depth. All of them
/// are drawn; only the innermost, the current level, runs and takes input.
///
/// A level is known by the path of its script, and that path without ".lua" is the condition that says it is
/// complete. Scripts can close any level from within any of its calls: it lives until that call returns.
class NavigationLevel : public Core::BaseGameState {
    TF50_CLASS(NavigationLevel, BaseGameState);

public:
    class AnimatorSceneAction;
    using BaseGameState::Update;

    /// The time between finding a level complete and running its "actionOnComplete".
    static constexpr int kCompletionDelayMs = 300;

    NavigationLevel();
    ~NavigationLevel() override;

    /// The level that was updated, resumed or swapped in last; null when it is gone.
    static NavigationLevel* Current() { return s_current.Get(); }
    /// The newest level, until its first update.
    static NavigationLevel* UnderConstruction() { return s_underConstruction.Get(); }
    bool IsCurrent() const { return s_current == this; }

    // Identity.

    /// Those of the top-most scene, or the level's own when it has no scene open.
    virtual TString GetSceneName() const;
    virtual TString GetSceneFolder() const;
    /// The script's file name without ".lua", and its folder with the final "/".
    const TString& GetOwnSceneName() const { return m_sceneName; }
    const TString& GetOwnSceneFolder() const { return m_sceneFolder; }
    TString GetScriptPath() const;
    /// `GetSceneFolder` followed by `GetSceneName`.
    TString GetSceneCondition() const;
    bool IsAllowedInNavigationGraph() const { return m_allowInNavigationGraph; }

    // Scenes.

    /// Null for a level on the game's stack.
    NavigationLevel* GetParent() const { return m_parent.Get(); }
    /// Null until the first scene is opened.
    const Core::StateMachine* GetSceneStack() const { return m_scenes.get(); }
    /// The innermost scene; empty when none is open.
    std::shared_ptr<NavigationLevel> GetTopMostScene() const;

    /// Runs a scene's script and puts the scene on this level's stack; empty when it builds no level.
    std::shared_ptr<NavigationLevel> PushScene(const TString& scriptPath, bool snapshot);
    /// Likewise in place of the top scene. The new one is the current level at once.
    void SwapScene(const TString& scriptPath, bool snapshot);
    /// `PushScene` after taking the focus from this level and stopping its clock.
    std::shared_ptr<NavigationLevel> OpenScene(const TString& scriptPath, bool snapshot);
    /// Takes this level off its stack with its "onPop" transitions, unless a transition is under way.
    void PopWithTransition();
    void ReopenRecordedScenes(const NavigationTree& nodes);
    void DestroySceneStack();

    /// Whether the scenes listed under "children" are still to be opened; the level is not drawn until then.
    bool HasPendingChildren() const { return m_childrenPending; }
    /// Whether the level has had its first update, which starts its entry transitions.
    bool HasStarted() const { return m_started; }
    /// The transitions of being pushed, swapped in or popped; empty records when the level has none.
    TransitionPair GetTransitionPair(Core::StateStatus change) const;

    // Completion.

    /// Requests the completion when the game holds the scene's condition.
    virtual void CheckCompleted();
    /// Has the next update as the current level call `ScheduleKill`, with that delay.
    void RequestCompletion(int delayMs);
    bool IsCompletionRequested() const { return m_completeArmed; }
    /// Has "actionOnComplete" run once the delay is over and this level is on top, in place of any level's
    /// pending one. It is that script which closes the scene.
    void ScheduleKill();
    bool RunActionOnComplete();
    void SetActionOnComplete(const TString& luaText) { m_actionOnComplete = luaText; }
    /// Has the parent close this scene at its next update.
    void InformParentImDone();
    /// Adds the level's condition and has it closed.
    void FinishScene();
    bool IsFinished() const { return m_finished; }

    // Animations, which advance with the level's updates.

    /// Makes an animation, in place of one of that name, but does not start it. With `sceneAction` its end
    /// calls `OnAnimationFinished` and removes it. Null without a name or a table.
    Core::Tweening::Animator* PlayAnimation(const TString& name, const TLuaTable& table,
                                            Core::DisplayObject* target, bool sceneAction);
    /// Removes the animation; false when there is none of that name.
    bool StopAnimation(const TString& name);
    Core::Tweening::Animator* FindAnimation(const TString& name) const;
    int GetAnimationCount() const { return static_cast<int>(m_animations.size()); }
    bool IsAnyAnimationPlaying() const;
    /// Sends a picture across the scene. False, and nothing changes, when it cannot be animated.
    bool PlaySceneTransition(SceneTransitionRequest request);

    Core::SoundHandler& GetSounds() { return m_sounds; }

    // Hooks for the game's scenes.

    /// The level was entered or resumed.
    virtual void OnSceneActivated() {}
    /// Something has opened over the level.
    virtual void OnLoseFocus() {}
    /// A script has popped the level's last scene.
    virtual void OnChildScenesClosed();
    /// The last scene transition has ended. A level passes this on to its top scene.
    virtual void OnTransitionsFinished();
    virtual void OnAnimationFinished(Core::Tweening::Animator& animator);
    virtual void PauseSceneClock();
    virtual void CompleteScene() {}
    virtual void ForceCompleteScene() {}
    virtual void CheckCallToActions() {}

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    void Resume(Object& owner) override;
    void Pause(Object& owner) override;
    void Draw() override;
    void ApplyAspectRatio() override;

    /// These go to the top scene, if there is one. Key releases and typed characters do not.
    bool OnMouseUp(const TPoint& point) override;
    /// Both the top scene and the level hear it.
    void OnMouseCancel() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    bool OnMouseLeave() override;
    bool OnMouseOther(const TPoint& point) override;
    bool OnKeyDown(int key, int modifiers) override;
    /// The level's own display tree learns of it first, then the top scene, which is the one in play.
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    /// Normally the work of the first update. False when the level has no transitions for its entry.
    bool StartEntryTransitions();

private:
    class KillSceneTask;

    void LoadTransitions(const TLuaTable& table);
    void LoadTimedEvents(const TLuaTable& list);
    bool HasContent() const;
    std::shared_ptr<NavigationLevel> GetTopScene() const;
    std::vector<std::shared_ptr<NavigationLevel>> GetScenes() const;
    std::shared_ptr<Core::StateMachine> RequireSceneStack();
    std::shared_ptr<NavigationLevel> TakeBuiltScene();
    void ApplyPendingScenes();
    void OnChildDone();
    void Run(Object& owner);
    void UpdateAnimations();

    static inline Core::ObjectRef<NavigationLevel> s_current;
    static inline Core::ObjectRef<NavigationLevel> s_underConstruction;
    static inline std::weak_ptr<TTask> s_pendingKill;

    TString m_sceneName;
    TString m_sceneFolder;
    TString m_actionOnComplete;
    std::map<Core::StateStatus, TransitionPair> m_transitionPairs;
    std::vector<TString> m_children;
    bool m_allowInNavigationGraph = true;

    bool m_childrenPending = false;
    bool m_started = false;
    bool m_childDone = false;
    bool m_finishPending = false;
    bool m_finished = false;
    bool m_completeArmed = false;
    int m_completionDelay = 0;

    Core::ObjectRef<NavigationLevel> m_parent;
    Core::SoundHandler m_sounds;
    std::shared_ptr<Core::StateMachine> m_scenes; // shared with the calls into it, which may destroy it
    std::vector<std::unique_ptr<TimedEvent>> m_timedEvents;
    std::map<TString, std::unique_ptr<Core::Tweening::Animator>> m_animations;
    std::vector<TString> m_finishedAnimations;
};

} // namespace ZKT::FreeNavigationLibrary::States
