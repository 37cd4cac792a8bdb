#pragma once

#include "core/foundation/rect.h"
#include "framework/classregistry.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "framework/states/statemachine.h"

#include <memory>
#include <vector>

namespace TF50 {
class TRandom;
class TTexture;
} // namespace TF50

namespace ZKT::Core {

class AssetMapStack;
class BaseGameState;
class SoundStack;

/// The one game object. It owns the stack of screens, draws them all, updates the top one and gives it the
/// input, plays the transitions between them, and builds display trees from script tables.
class Game : public Object {
    TF50_CLASS(Game, Object);

public:
    /// Null while there is no game.
    static Game* Instance() { return s_instance; }

    ~Game() override;

    StateMachine& GetStateMachine() { return m_stateMachine; }
    std::shared_ptr<BaseGameState> GetCurrentState() const;
    bool HasStateNamed(const TString& name) const;
    virtual void ChangeState(std::shared_ptr<BaseGameState> state);
    virtual void PushState(std::shared_ptr<BaseGameState> state);
    virtual void PopState();
    /// Pops every state without resuming any.
    virtual void PopAllStates();
    /// Pops the states one by one and silences the background sound.
    virtual void ClearStates();

    /// Makes a state class available to scripts under a type name.
    void RegisterStateType(const TString& name, Creator creator);
    /// A new state; empty for a name that is not registered.
    std::shared_ptr<BaseGameState> CreateStateByType(const TString& name) const;

    /// Build the objects that a script file, a table or a script text describes as children of the container.
    void LoadDisplayHierarchyFile(DisplayObjectContainer& container, const TString& fileName);
    void MakeDisplayHierarchy(DisplayObjectContainer& container, const TLuaTable& table, bool flag = false);
    void LoadDisplayHierarchyString(DisplayObjectContainer& container, const TString& script);
    /// Makes the container the parent of the objects that scripts create, until they pop it.
    void PushDisplayObject(DisplayObjectContainer* container) { m_creationStack.emplace_back(container); }
    DisplayObjectContainer* GetCreationTop() const;

    /// Hides the object now and destroys it at the next update.
    void DeleteLater(DisplayObject& object);

    /// These act on the object of that name in the top state, if there is one.
    virtual void SetFocus(const TString& name);
    virtual void EnableDisplayObject(const TString& name, bool enabled);
    virtual void SetVisibleDisplayObject(const TString& name, bool visible);

    void Update() override;
    virtual void Draw();
    /// What `Draw` would show now, as a texture.
    std::shared_ptr<TTexture> RenderSnapshot();

    /// Input goes to the top state; true means consumed.
    virtual bool OnMouseUp(const TPoint& point);
    virtual bool OnMouseDown(const TPoint& point);
    virtual bool OnMouseMove(const TPoint& point);
    virtual bool OnMouseLeave();
    virtual bool OnMouseOther(const TPoint& point);
    virtual bool OnKeyDown(int key, int modifiers);
    virtual bool OnKeyUp(int key);
    virtual bool OnChar(const TString& text);
    virtual bool OnActivate(bool active);
    virtual void OnDisplayModeChanged(bool fullScreen);
    virtual void SetUseCustomCursor(bool use) = 0;

    bool IsActive() const { return m_active; }
    SoundStack& GetSoundStack() const { return *m_soundStack; }
    AssetMapStack& GetAssetMapStack() const { return *m_assetMapStack; }
    TRandom& GetRandom() const { return *m_random; }
    /// Stretches the keyframes of the animations in movie clips.
    void SetFrameMultiplier(int multiplier) { m_frameMultiplier = multiplier; }
    int GetFrameMultiplier() const { return m_frameMultiplier; }

protected:
    Game();

private:
    static inline Game* s_instance = nullptr;

    std::unique_ptr<TRandom> m_random;
    std::unique_ptr<AssetMapStack> m_assetMapStack;
    std::unique_ptr<SoundStack> m_soundStack;
    std::vector<ObjectRef<DisplayObjectContainer>> m_creationStack;
    StateMachine m_stateMachine{*this};
    int m_frameMultiplier = 0;
    bool m_active = true;
};

} // namespace ZKT::Core
