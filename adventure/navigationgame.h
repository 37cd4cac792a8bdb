#pragma once

#include "adventure/factorytable.h"
#include "adventure/navigationtreenode.h"
#include "adventure/states/navigationrecorder.h"
#include "adventure/texturepreloader.h"
#include "adventure/transitionrecord.h"
#include "core/foundation/task.h"
#include "framework/states/game.h"

#include <memory>
#include <vector>

namespace TF50 {
class TScriptBindings;
}

namespace ZKT::FreeNavigationLibrary {

class Fx;
class TimedEvent;
class Transition;

namespace Interactions {
class InteractionEventManager;
class InteractionMouseEvent;
class UIItems;
} // namespace Interactions

namespace States {
class NavigationLevel;
}

using MouseHandlerCreator = FactoryTable<Interactions::InteractionMouseEvent>::Creator;
using TimedEventCreator = FactoryTable<TimedEvent>::Creator;

/// The game object of an adventure. It moves the player between levels, plays the scene transitions, during
/// which all else stands still, and holds what the levels share. A game derives from it and keeps the
/// player's progress: the conditions, which are named flags, and the record of the open scenes.
class NavigationGame : public Core::Game {
    TF50_CLASS(NavigationGame, Game);

public:
    /// Null while there is no navigation game.
    static NavigationGame* Instance() { return s_instance; }

    ~NavigationGame() override;

    // The player's progress.

    virtual bool GetCondition(const TString& condition) = 0;
    /// Has no effect on a condition that was erased.
    virtual void AddCondition(const TString& condition) = 0;
    /// Clears the condition and stores "_CONDITION_ERASED_@" followed by it.
    virtual void EraseCondition(const TString& condition) = 0;
    /// Sets an erased condition again; false when it was not erased.
    virtual bool ResuscitateCondition(const TString& condition) = 0;
    /// Every stored condition, in the order of the store.
    virtual std::vector<TString> GetConditionBuffer() = 0;
    /// Whether rebuilding the inventory may take over the pictures that are in the item box already.
    virtual bool HasConditionRecords() { return false; }
    virtual void SaveNavigationTree(const NavigationRecord& nodes) = 0;
    /// What was saved last, as `BuildNavigationTree` nests it.
    virtual NavigationTree LoadNavigationTree() = 0;

    // What a game may change.

    /// Picks the next remark on a wrong click.
    virtual int NextCycleValue() = 0;
    /// A scene's script is about to run.
    virtual void OnSceneScript(const TString& scriptPath);
    /// A recovery is about to open this scene, the first, in the root level.
    virtual void OnRecoveredScene(const TString& scriptPath);
    /// The particle effect of an item used with success.
    virtual TString GetInteractionFxScript();
    virtual std::shared_ptr<TTexture> GetTexture(const TString& name);
    /// Keeps the images of this folder loaded, in place of the previous folder's.
    virtual void PreLoadingFolder(const TString& folder);

    // Levels.

    /// The top-most scene of the highest level on the stack, or that level itself; empty without a level.
    std::shared_ptr<States::NavigationLevel> GetCurrentLevel();
    /// The top state, or its top-most scene when it has one.
    std::shared_ptr<Core::BaseGameState> GetCurrentScene();
    /// Has the scripts build that level and push it on the game's stack.
    void PushNavLevel(const TString& levelScript);
    /// Pops every state, then calls a script function that makes the next one.
    void GameToSingleState(const TString& function, const TString& argument);
    /// Makes that level the only one, and opens the scenes in it that were open when the player left.
    void RecoverLastGame(const TString& levelScript);
    bool IsRecovering() const { return m_recovering; }
    void RecordNavigationTreeUnlessRecovering();

    // Scene transitions.

    /// Of two transitions the later one plays first. A third is dropped.
    void StartTransition(const TransitionRecord& record);
    void StartTransitions(const TransitionPair& pair);
    /// True from the start of a transition until the states run again.
    bool IsInputBlocked() const { return m_inputBlocked; }
    /// While this is off no state is drawn. It hides a new level until its transition can cover it.
    void SetTransitionFlag(bool statesVisible) { m_statesVisible = statesVisible; }

    // Scripts.

    /// Runs the text in the window-system script; an empty text succeeds.
    bool RunLuaText(const TString& text);
    /// Runs the text at the end of the next update.
    void QueueLuaText(const TString& text);

    // What the levels share.

    Fx& GetEffects() const { return *m_effects; }
    Interactions::UIItems& GetItemsBar() const { return *m_itemsBar; }
    Interactions::InteractionEventManager& GetEventManager() const { return *m_eventManager; }

    /// A name keeps its first creator; finding gives null for a name that has none.
    void RegisterMouseHandlerFactory(const TString& name, MouseHandlerCreator creator);
    MouseHandlerCreator FindMouseHandlerFactory(const TString& name) const;
    bool RegisterTimedEventFactory(const TString& name, TimedEventCreator creator);
    TimedEventCreator FindTimedEventFactory(const TString& name) const;

    void Update() override;
    void Draw() override;
    void ChangeState(std::shared_ptr<Core::BaseGameState> state) override;
    void PushState(std::shared_ptr<Core::BaseGameState> state) override;
    void PopState() override;
    void SetFocus(const TString& name) override;
    void EnableDisplayObject(const TString& name, bool enabled) override;
    void SetVisibleDisplayObject(const TString& name, bool visible) override;

    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    bool OnMouseLeave() override;
    bool OnMouseOther(const TPoint& point) override;
    bool OnKeyDown(int key, int modifiers) override;
    bool OnKeyUp(int key) override;
    bool OnChar(const TString& text) override;

protected:
    NavigationGame();

private:
    void RegisterScriptFunctions();
    void RegisterLibraryClasses();
    void InsertNavigationLevel(int mode);
    std::shared_ptr<States::NavigationLevel> GetTopLevel() const;
    Core::InteractiveObject* FindInCurrentScene(const TString& name);
    void CaptureSnapshotOfStates();
    void AdvanceTransition();
    void EndRecovery();
    void RunQueuedTexts();
    void HoldLastPicture();

    static inline NavigationGame* s_instance = nullptr;

    bool m_inputBlocked = false;
    bool m_recovering = false;
    bool m_statesVisible = true;
    std::vector<TString> m_luaQueue;
    std::unique_ptr<Fx> m_effects;
    std::unique_ptr<Interactions::UIItems> m_itemsBar;
    std::unique_ptr<Interactions::InteractionEventManager> m_eventManager;
    FactoryTable<TimedEvent> m_timedEventFactories;
    FactoryTable<Interactions::InteractionMouseEvent> m_mouseHandlerFactories;
    States::NavigationRecorderParser m_recorderParser;
    TexturePreloader m_preloader;
    std::unique_ptr<TScriptBindings> m_bindings;
    TScopedTask<TTask> m_snapshotReset;
    std::weak_ptr<TTexture> m_outdatedSnapshot; // the screen has been drawn since this one was taken
    std::vector<std::unique_ptr<Transition>> m_transitions; // the last one is playing
};

} // namespace ZKT::FreeNavigationLibrary
