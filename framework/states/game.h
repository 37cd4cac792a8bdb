#pragma once

#include "core/foundation/rect.h"
#include "framework/classregistry.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "framework/states/statemachine.h"
#include "framework/tweening/easeregistry.h"

#include <map>
#include <memory>
#include <set>

namespace TF50 {
class TLuaObjectWrapper;
class TRandom;
class TScriptBindings;
class TTextGraphic;
class TTexture;
} // namespace TF50

namespace ZKT::Core {

class AssetMapStack;
class BaseGameState;
class SceneBuilder;
class SoundStack;

namespace Tweening {
class Transition;
}

/// The one game object. It owns the stack of screens, draws them all, updates the top one and gives it the
/// input, plays the transitions between them, and builds display trees from script tables.
///
/// Create it after the settings. A derived game whose states need its members to the end calls
/// `GetStateMachine().ReleaseStates()` in its destructor.
class Game : public Object {
    TF50_CLASS(Game, Object);

public:
    /// Null while there is no game.
    static Game* Instance() { return s_instance; }

    /// The developers' cheat mode, which Ctrl+Shift+C switches.
    static bool IsCheatMode() { return s_cheatMode; }
    static void SetCheatMode(bool on) { s_cheatMode = on; }

    ~Game() override;

    StateMachine& GetStateMachine() { return m_stateMachine; }
    const StateMachine& GetStateMachine() const { return m_stateMachine; }
    std::shared_ptr<BaseGameState> GetCurrentState() const;
    bool HasStateNamed(const TString& name) const;

    /// These three play the transition of the state that comes to the top. An empty handle is ignored.
    virtual void ChangeState(std::shared_ptr<BaseGameState> state);
    virtual void PushState(std::shared_ptr<BaseGameState> state);
    virtual void PopState();
    /// Pops every state without resuming any.
    virtual void PopAllStates();
    /// Pops the states one by one and silences the background sound.
    virtual void ClearStates();

    /// The transition to the states that name none; a type that is not registered removes it.
    void SetDefaultTransition(const TString& typeName, const Tweening::EaseParams& params,
                              Tweening::EaseFunction ease, float seconds);
    /// The transition that is playing, or null. The states wait for it, and most input is refused.
    Tweening::Transition* GetTransition() const { return m_transition.get(); }

    /// Makes a state class available to scripts under a type name.
    void RegisterStateType(const TString& name, Creator creator);
    /// A new state; empty for a name that is not registered.
    std::shared_ptr<BaseGameState> CreateStateByType(const TString& name) const;
    /// The state that a script has built and not inserted, if any. Its construction ends here.
    std::shared_ptr<BaseGameState> TakeCreatedState();

    /// Build the objects that a script file, a script value or a script text describes as children of the
    /// container. The value is an object's table, what its constructor gave, or a list of such.
    void LoadDisplayHierarchyFile(DisplayObjectContainer& container, const TString& fileName);
    void MakeDisplayHierarchy(DisplayObjectContainer& container, const TLuaObjectWrapper& description,
                              bool flag = false);
    void LoadDisplayHierarchyString(DisplayObjectContainer& container, const TString& script);
    /// Makes the container the parent of the objects that scripts create, until it is popped.
    void PushDisplayObject(DisplayObjectContainer* container);
    void PopDisplayObject();
    DisplayObjectContainer* GetCreationTop() const;

    /// Hides the object now, and at the next update destroys it by taking it from its parent.
    void DeleteLater(DisplayObject& object);

    /// These act on the object of that name in the top state, if there is one.
    virtual void SetFocus(const TString& name);
    virtual void EnableDisplayObject(const TString& name, bool enabled);
    virtual void SetVisibleDisplayObject(const TString& name, bool visible);

    /// The first object of that name in the top state; null when there is none or it is no `T`.
    template <class T = DisplayObject>
    T* FindInCurrentState(const TString& name) const
    {
        return ObjectCast<T>(FindNamedObject(name));
    }

    void Update() override;
    virtual void Draw();
    /// What `Draw` would show now, as a texture; it stays blank when asked for in the middle of a frame.
    std::shared_ptr<TTexture> RenderSnapshot();

    /// Input goes to the top state; true means consumed.
    virtual bool OnMouseUp(const TPoint& point);
    virtual bool OnMouseDown(const TPoint& point);
    virtual bool OnMouseMove(const TPoint& point);
    virtual bool OnMouseLeave();
    /// The press that the left button held was cut off: see `InteractiveObject::OnMouseCancel`.
    virtual void OnMouseCancel();
    virtual bool OnMouseOther(const TPoint& point);
    virtual bool OnKeyDown(int key, int modifiers);
    virtual bool OnKeyUp(int key);
    virtual bool OnChar(const TString& text);
    virtual bool OnActivate(bool active);
    virtual void OnDisplayModeChanged(bool fullScreen);
    /// The player chose the game's own cursor, or the desktop's.
    virtual void SetUseCustomCursor(bool use) = 0;

    bool IsActive() const { return m_active; }
    bool UsesCustomCursor() const { return m_useCustomCursor; }
    SoundStack& GetSoundStack() const { return *m_soundStack; }
    AssetMapStack& GetAssetMapStack() const { return *m_assetMapStack; }
    TRandom& GetRandom() const { return *m_random; }
    /// Stretches the keyframes of the animations in movie clips.
    void SetFrameMultiplier(int multiplier) { m_frameMultiplier = multiplier; }
    int GetFrameMultiplier() const { return m_frameMultiplier; }

protected:
    Game();

    /// Stores the choice that `UsesCustomCursor` answers.
    void RecordCustomCursor(bool use) { m_useCustomCursor = use; }
    /// Draws the stack from the bottom up, and nothing over it.
    void DrawStates();
    void DrawWatermark() const;

private:
    using Placing = void (StateMachine::*)(std::shared_ptr<State>);

    void PlaceState(std::shared_ptr<BaseGameState> state, Placing place);
    void SetupTransition(const BaseGameState* state);
    void RevealCurrentState(const std::shared_ptr<TTexture>& outgoing);
    void EndTransition();
    std::shared_ptr<BaseGameState> GetListeningState() const;
    DisplayObject* FindNamedObject(const TString& name) const;
    void DrawCheatNotice();

    static inline Game* s_instance = nullptr;
    static inline bool s_cheatMode = false;

    std::unique_ptr<TRandom> m_random;
    std::unique_ptr<AssetMapStack> m_assetMapStack;
    std::unique_ptr<SoundStack> m_soundStack;
    std::unique_ptr<SceneBuilder> m_builder;
    std::unique_ptr<TScriptBindings> m_bindings;
    std::map<TString, Creator> m_stateTypes;
    std::set<ObjectRef<DisplayObject>> m_deletionQueue;
    std::shared_ptr<TTexture> m_outgoingSnapshot; // the screen before this update's first change of state
    std::shared_ptr<Tweening::Transition> m_defaultTransition;
    std::shared_ptr<Tweening::Transition> m_transition;
    std::unique_ptr<TTextGraphic> m_cheatNotice;
    std::unique_ptr<TTextGraphic> m_watermark;
    StateMachine m_stateMachine{*this};
    int m_frameMultiplier = 0;
    bool m_active = true;
    bool m_useCustomCursor = true;
};

} // namespace ZKT::Core
