#pragma once

#include "core/foundation/rect.h"
#include "core/foundation/tasklist.h"
#include "framework/messagedispatcher.h"
#include "framework/states/state.h"

#include <memory>

namespace ZKT::Core {

class Stage;

namespace Tweening {
struct TransitionDescription;
}

/// A screen: a stage with its display tree, a clock that stops while the screen is covered, tasks and delayed
/// messages on that clock, and a layer of background sound.
class BaseGameState : public State {
    TF50_CLASS(BaseGameState, State);

public:
    /// The type of the window message that a dialog posts when it exits.
    static constexpr int kDialogClosedMessage = 1001;

    using State::Update;

    BaseGameState();
    ~BaseGameState() override;

    Stage& GetRootContainer() const { return *m_stage; }
    const std::shared_ptr<TClock>& GetClock() const { return m_clock; }
    MessageDispatcher& GetDispatcher() { return m_dispatcher; }
    /// How the screen asks to be revealed; null leaves it to the game.
    const Tweening::TransitionDescription* GetTransition() const { return m_transition.get(); }

    /// Tasks that run in the state's updates.
    void AddTask(std::shared_ptr<TTask> task);
    bool RemoveTask(const TTask* task);
    void ClearTasks();

    /// Gives the keyboard to the interactive object of that name.
    void SetFocusByName(const TString& name);
    /// A dialog tells the scripts when it exits.
    void SetDialog(bool dialog) { m_dialog = dialog; }

    void InitFromLua(const TWindowStyle& style) override;
    void Reset() override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    void Resume(Object& owner) override;
    void Pause(Object& owner) override;

    virtual void Draw();
    virtual TString GetStateType() const;
    /// The background sound that entering starts.
    virtual TString GetSoundName() const;
    virtual void ApplyAspectRatio();
    virtual void PauseClock();
    virtual void ResumeClock();

    /// Input goes to the stage; true means consumed.
    virtual bool OnMouseUp(const TPoint& point);
    virtual bool OnMouseDown(const TPoint& point);
    virtual bool OnMouseMove(const TPoint& point);
    virtual bool OnMouseLeave();
    virtual void OnMouseCancel();
    virtual bool OnMouseOther(const TPoint& point);
    virtual bool OnKeyDown(int key, int modifiers);
    virtual bool OnKeyUp(int key);
    virtual bool OnChar(const TString& text);
    virtual void OnActivate();
    virtual void OnDeactivate();

protected:
    /// A screen that must leave the background sound alone switches this off in its constructor.
    void SetSoundLayers(bool useLayers) { m_soundLayers = useLayers; }

private:
    void StartBackgroundSound();

    std::shared_ptr<TClock> m_clock;
    MessageDispatcher m_dispatcher;
    std::unique_ptr<Tweening::TransitionDescription> m_transition;
    TTaskList m_tasks;
    TString m_soundName;
    bool m_soundLayers = true;
    bool m_dialog = false;
    std::unique_ptr<Stage> m_stage; // last, so that its objects go while the rest is still there
};

} // namespace ZKT::Core
