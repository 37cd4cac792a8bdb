#pragma once

#include "adventure/states/interactivelevel.h"
#include "core/script/luafunction.h"
#include "game/scenes/availablehints.h"
#include "game/scenes/hudhover.h"
#include "game/scenes/scenecursor.h"

#include <memory>
#include <span>
#include <vector>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core {
class MovieClip;
}

namespace ZKT::Nuvra {
class DataScript;
class GraphWalker;
class SceneGraphEditor;
class SContainer;
class StatusBar;
} // namespace ZKT::Nuvra

namespace ZKT::Nuvra::States {

/// A playable screen of the game. To the interactive level it adds the status bar, which it borrows from the
/// game, the hints, the containers that follow the player's conditions, the flights of found items, the
/// scene's sounds, and the way a scene ends.
class Scene : public FreeNavigationLibrary::States::InteractiveLevel {
    TF50_CLASS(Scene, InteractiveLevel);

public:
    using InteractiveLevel::Update;

    /// What follows the scene's condition once everything in it has been found.
    static constexpr const char* kAllAssetsFound = "ALL_ASSETS_FOUND";
    /// The script of the tables that all scenes share, such as the flights.
    static constexpr const char* kLevelScript = "level/stages/level.lua";

    Scene();
    ~Scene() override;

    /// The scene that last found itself the current level; null when that level is none, or is gone.
    static Scene* Active() { return s_active.Get(); }
    bool IsActive() const { return s_active == this; }

    // The pictures of the items found in the present search, kept for the dialog that shows them.

    static void RetainFoundItemImage(std::shared_ptr<TTexture> image);
    static std::span<const std::shared_ptr<TTexture>> GetFoundItemImages();
    static void ClearFoundItemImages();

    // The status bar.

    /// The game's status bar once this scene has attached it, else null.
    StatusBar* GetStatusBar() const;
    /// Puts the game's status bar at the bottom of the UI container, if there is one.
    virtual void AttachStatusBar(bool keepPanels);
    /// Makes this scene the only one that the hint bottles ask and tell. Subclasses need not add handlers:
    /// a hint arrives at `ShowHintEffect`.
    virtual void BindStatusBarEvents();
    virtual void ResetItemPanels();
    /// Lists anew the objects of the status bar whose names show under the pointer.
    virtual void RefreshHudItems();
    virtual void AddHudItem(Core::DisplayObject& item);

    // Input.

    /// Switches the input of the main and the UI container.
    void SetEnableNavigation(bool enable);
    /// While the cursor is held, updates do not bring back the normal one.
    virtual void HoldCursor();
    virtual void ReleaseCursor();
    void UpdateRollOverCursor(bool over, bool force);

    // Hints, finds and the end.

    bool AreHintsAvailable();
    /// Points at the next step of the story, or has the heroine think of it.
    void ShowHintEffect() override;
    /// Sends the item's picture, if one is named, and a trail of sparks down to the inventory. With
    /// `leaving` their arrival shows what was found and closes the scene.
    void PlayFoundItemFlight(const TString& name, bool leaving, const TVec2& start);
    /// Adds the condition that says so.
    void SetAllAssetsFound();
    virtual bool IsSearchActive() const { return false; }
    /// A hidden-object level ends with a fanfare and a dialog of its finds, and counts its clicks.
    virtual bool IsHiddenObjectLevel() const { return false; }

    /// Adds the scene's condition and closes the scene. The closing is refused while an item waits to be
    /// picked up or an animation plays, so call it until `IsCompleted`.
    void CompleteScene() override;
    /// Completes the scene whatever is pending.
    void ForceCompleteScene() override;
    bool IsCompleted() const { return m_completed; }
    /// Picks up every item that the scene offers to be taken, as the player's click on each would. False
    /// when it offers none.
    bool TakeOfferedItems();

    void CheckCallToActions() override;
    void OnItemFound(const TString& name) override;
    void OnItemsEarned(const std::vector<TString>& names) override;
    void ReleaseHeldItem() override;
    void RefreshLevelBindings() override;
    void OnChildScenesClosed() override;
    void PauseSceneClock() override;
    void OnTransitionsFinished() override;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    void Resume(Object& owner) override;
    void Pause(Object& owner) override;
    void Draw() override;
    void ApplyAspectRatio() override;

    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    bool OnKeyDown(int key, int modifiers) override;
    void OnDeactivate() override;

protected:
    /// The value of `m_phase` that lets `CompleteScene` pass whatever is pending.
    static constexpr int kPhaseForced = 4;

    void CreateMouseHandler() override;
    /// Puts the name label, the thoughts bar, the hand and the items in their places, then calls
    /// `RefreshHudItems`. A scene that lays itself out replaces it with that call alone.
    virtual void OnFirstUpdate();

    /// A global table of `kLevelScript`; it reads as no table when there is none.
    TLuaTable GetLevelTable(const TString& name) const;
    /// Plays the hint flight to the middle of the object.
    void PointHintAt(const Core::DisplayObject& target);
    /// Has every particle effect on the stage stand still while the scene does.
    void AssignParticleClocks();
    HudHover& GetHudHover() { return m_hudHover; }

    /// Subclasses keep their own phases here.
    int m_phase = 0;

private:
    void BindScriptFunctions();
    void BindCheckCallToActions();
    void ReadSceneKeys(const TWindowStyle& style);
    void LoadHintPositions();
    void CreateGraphWalkers(const TLuaTable& list);
    void PlaceWalkers();
    void CollectCallToActions();
    bool BecomeActive();
    void ApplySceneSounds();
    void RefreshAfterReturn();
    void CheckLevelCondition();
    void UpdatePointer();
    bool IsOverAvailableItem(const TPoint& point) const;

    void ShowInstructions(const TString& label);
    void RemoveInstructions();
    void TakeOverHintsBar();
    void PutStatusBarAtRest();
    void ReleaseStatusBar();
    void OnHintRefused();
    Core::DisplayObjectContainer* GetContentBox() const;

    void OnItemArrived();
    void LeaveWithFoundItems();
    void ShowFoundItemsDialog();
    bool PlayEndingAnimation(int index);
    void OnEndingAnimationFinished();

    static inline Core::ObjectRef<Scene> s_active;

    std::unique_ptr<DataScript> m_script;

    TString m_ambient;
    TString m_music;
    TLuaFunction m_backCommand;
    AvailableHints m_availableHints;
    bool m_showSuccessScreen = true;
    bool m_enableStatusBar = true;
    bool m_enabledHints = true;
    bool m_showCircleIcons = false;

    Core::ObjectRef<StatusBar> m_statusBar;
    std::vector<Core::ObjectRef<Core::DisplayObject>> m_instructionsBanner;
    bool m_instructionsShutContentBox = false; // the status bar is shared: give the box back on leaving
    Core::ObjectRef<Core::DisplayObjectContainer> m_hintContainer;
    Core::ObjectRef<Core::MovieClip> m_itemPanelGlow;
    std::vector<Core::ObjectRef<SContainer>> m_callToActions;
    std::vector<std::unique_ptr<GraphWalker>> m_walkers; // until they are placed
    std::unique_ptr<SceneGraphEditor> m_graphEditor;
    SceneCursor m_cursor;
    HudHover m_hudHover;

    bool m_interactionsPending = false;
    bool m_recheckLevelCondition = false;
    bool m_inputLocked = false;
    bool m_completed = false;
    bool m_completedForTheFirstTime = false;
    int m_endingIndex = 0; // of the ending animation that plays; 0 before the first
};

} // namespace ZKT::Nuvra::States
