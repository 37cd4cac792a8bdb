#pragma once

#include "adventure/navigationgame.h"
#include "game/scenes/scenesounds.h"
#include "game/shell/characterlist.h"
#include "game/shell/gamecursors.h"
#include "game/shell/hintsregistry.h"
#include "game/shell/itemregistry.h"
#include "game/shell/portalfollower.h"
#include "game/shell/rewardeditemregistry.h"
#include "game/shell/userprogressrecord.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ZKT::Core {
class InteractiveMovieClip;
}

namespace ZKT::FreeNavigationLibrary {
class XmlAttributeTable;
}

namespace ZKT::Nuvra {

class GameScriptFunctions;
class StatusBar;

namespace GenericBook {
class DynamicBook;
}

/// The game object of Quillmere. It keeps the player's progress and what outlasts every scene: the
/// registries, the cursor, the status bar and the diary.
class NuvraGame : public FreeNavigationLibrary::NavigationGame {
    TF50_CLASS(NuvraGame, NavigationGame);

public:
    /// Null while there is no game.
    static NuvraGame* Instance() { return s_instance; }

    NuvraGame();
    ~NuvraGame() override;

    // The player's progress.

    UserProgressRecord& GetProgress() const { return *m_progress; }
    /// Takes up the current user's progress, or a new one, and shows it in the diary and the status bar.
    /// Whoever changes the current user calls this before anything is saved.
    void LoadUserData();
    /// Starts the current user's progress anew.
    void ClearUserData();

    /// Until the main menu lifts this lock, no condition is stored.
    bool IsConditionLocked() const { return m_menuNotEntered; }
    void SetConditionLock(bool locked) { m_menuNotEntered = locked; }

    bool GetCondition(const TString& condition) override;
    void AddCondition(const TString& condition) override;
    void EraseCondition(const TString& condition) override;
    bool ResuscitateCondition(const TString& condition) override;
    std::vector<TString> GetConditionBuffer() override;
    bool HasConditionRecords() override { return true; }
    void SaveNavigationTree(const FreeNavigationLibrary::NavigationRecord& nodes) override;
    FreeNavigationLibrary::NavigationTree LoadNavigationTree() override;
    /// Counts from 1 to 9, and round again.
    int NextCycleValue() override;
    /// Has the current scene look at its conditions again.
    void ForceConditionChecking();
    void ReconcileItemConditions(const TString& levelName, std::span<const ItemPair> mixedItems);

    // What the content declares.

    const ItemRegistry& GetItemRegistry() const { return m_items; }
    const RewardedItemRegistry& GetRewardedItemRegistry() const { return m_rewardedItems; }
    const HintsRegistry& GetHintsRegistry() const { return m_hints; }
    const CharacterList& GetCharacterList() const { return m_characters; }
    /// Null when there is no such character or task.
    const Character* GetCharacter(const TString& name) const;
    const Character* GetCharacterForTask(const TString& condition) const;
    /// The page that a condition adds to the diary, if any.
    std::optional<int> FindDiaryCheckpoint(const TString& condition) const;

    /// Reads the ".xml" file beside a script as the list of the scene's objects.
    void LoadAssetList(const TString& scriptPath);
    /// Null before the first scene.
    const FreeNavigationLibrary::XmlAttributeTable* GetAssetList() const { return m_assetList.get(); }

    std::shared_ptr<TTexture> GetTexture(const TString& name) override;
    TString GetInteractionFxScript() override;
    /// The particle effect that leads from the hint button to what it points at.
    TString GetHintFxScript() const;
    /// Builds the script's "interactiveMovieClipInstance" in the container and plays it; null when it cannot.
    Core::InteractiveMovieClip* CreateInteractiveMovieClip(Core::DisplayObjectContainer& container,
                                                           const TString& scriptFile);

    // What the game lends to its scenes.

    /// Builds the status bar from "scripts/statusbar.lua", unless there is one.
    void CreateStatusBar();
    /// Null until the main menu has been entered.
    StatusBar* GetStatusBar() const;
    /// Holds, and owns, the status bar while no scene shows it. A scene gives it back with `Adopt`.
    Core::DisplayObjectContainer& GetHudContainer() { return m_hudContainer; }
    /// Made at the first request, with the pages that the player has reached.
    GenericBook::DynamicBook& GetDiaryBook();
    SceneSounds& GetSceneSounds() { return m_sceneSounds; }

    // The cursor.

    void SelectCursor(CursorId id);
    CursorId GetCurrentCursorId() const { return m_cursors.GetCurrent(); }
    void SetCursorImage(const TString& imageName, TPoint hotSpot);
    void SetUseCustomCursor(bool use) override;
    /// On a screen of high density, ties the game's own cursors to full screen.
    void ApplyDisplayScale(int pixelsPerInch);

    // Interruptions.

    /// Has the pause menu open over the scene as soon as it can; false when it is open already.
    bool OpenPauseMenu();
    bool IsMoviePlaying() const { return m_moviePlaying; }
    /// The Pause key has stopped the game's time or let it run on.
    void OnTimePaused() { m_portal.ReportPause(); }
    /// Has the cursor and whatever lights under the pointer follow what the next update leaves there, as
    /// after an item was used or put back, where the pointer need not move.
    void RequestPointerRefresh() { m_pointerRefreshRequested = true; }
    void SetMoviePlaying(bool playing)
    {
        m_moviePlaying = playing;
        m_movieHeld = m_movieWaking = false;
    }

    void Update() override;
    void OnSceneScript(const TString& scriptPath) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    bool OnActivate(bool active) override;
    void OnDisplayModeChanged(bool fullScreen) override;

private:
    void LoadDiaryMap();
    void ResetStatusBar();
    void AnnounceNewConditions();
    void OnConditionAdded(const TString& condition);
    void ServePauseMenuRequest();
    void RefreshPointer();
    bool IsCurrentLevelAScene();
    bool HoldBackActivation(bool active);

    static inline NuvraGame* s_instance = nullptr;

    RewardedItemRegistry m_rewardedItems;
    HintsRegistry m_hints;
    ItemRegistry m_items;
    CharacterList m_characters;
    std::map<TString, int> m_diaryMap;
    GameCursors m_cursors;
    SceneSounds m_sceneSounds;
    std::unique_ptr<UserProgressRecord> m_progress;
    std::vector<TString> m_newConditions;
    std::unique_ptr<FreeNavigationLibrary::XmlAttributeTable> m_assetList;
    std::unique_ptr<GameScriptFunctions> m_scriptFunctions;
    PortalFollower m_portal{*this};

    Core::DisplayObjectContainer m_hudContainer;
    Core::ObjectRef<StatusBar> m_statusBar;
    Core::DisplayObjectContainer m_diaryShelf; // owns the diary while no screen shows it
    Core::ObjectRef<GenericBook::DynamicBook> m_diaryBook;

    int m_screenPixelsPerInch = 0;
    bool m_menuNotEntered = true;
    bool m_userDataLoaded = false;
    bool m_pauseMenuRequested = false;
    bool m_pointerRefreshRequested = false;
    unsigned m_seenScreenChanges = 0;
    bool m_moviePlaying = false;
    bool m_reactivationArmed = false;
    bool m_movieHeld = false;   // a movie stands still while another window has the focus
    bool m_movieWaking = false; // the focus has just come back to it
};

} // namespace ZKT::Nuvra
