#pragma once

#include "core/foundation/rect.h"
#include "framework/object.h"

#include <memory>

namespace TF50 {
class TPrefsDB;
class TScriptBindings;
} // namespace TF50

namespace ZKT::Core {

/// The screen mode to start in, unless the current player has chosen one.
enum class ScreenOverride { None, FullScreen, Window };

/// The players' profiles ("users") and their options: volumes, screen mode, cursor. Every change is applied
/// and committed to the preferences database at once. Scripts call most operations under the same names.
///
/// While there is no current user, options are kept for the installation.
class Settings {
public:
    static constexpr int kNoUser = -1;

    /// Replaces the one instance. The setting "encryptionkey" must have its value by now.
    static Settings& Create();
    static void Destroy();
    /// Null before `Create` and after `Destroy`.
    static Settings* Instance();

    Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    /// Reads the configuration script and applies the current user's options, which opens the window.
    void Load(const TString& configFile, ScreenOverride screen = ScreenOverride::None);
    void ReadConfig(const TString& configFile);
    TPrefsDB& GetPrefs() const { return *m_prefs; }
    /// Whether the preferences file could not be opened at start-up, or failed its last check.
    bool GetCorruptedFile() const { return m_corrupted; }

    // Users. An index that names nobody is ignored.

    int GetNumUsers() const;
    int GetCurrentUser() const;
    /// Checks the preferences file, and applies the options of that user or of `kNoUser`.
    void SetCurrentUser(int index);
    /// The new user becomes current, and starts with the options that are in force.
    void CreateNewUser(const TString& name);
    /// The user before it becomes current; after the first, the last one.
    void DeleteUser(int index);
    /// Ignores the case of letters.
    bool IsNameInUse(const TString& name) const;
    TString GetUserName(int index) const;
    void SetUserName(int index, const TString& name);
    TString GetCurrentUserName() const;
    void SetCurrentUserName(const TString& name);
    bool IsFirstTimePlayed() const;
    void MarkAsPlayed();

    // Volumes, from 0 to 1.

    float GetSoundVolume() const;
    float GetMusicVolume() const;
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void ApplyUserVolumes() const;

    // The screen.

    /// The game's size in pixels, whatever the display's.
    TPoint GetWindowSize() const { return m_windowSize; }
    bool IsFullScreen() const;
    /// True when the mode was changed.
    bool SetFullScreen(bool fullScreen);
    /// Whether full screen keeps the game's proportions, between side bars.
    bool GetFixAspectRatio() const { return m_fixAspectRatio; }
    void SetFixAspectRatio(bool fix);
    /// Stores the mode that the engine is in as the user's choice, and lays the game out for it.
    void OnFullScreenChanged();
    void UpdateWindowLayout() const;
    void UpdateScreenSettingsForCurrentuser();
    bool IsDisplayModeSupported() const;
    /// Counts a change of the engine's mode since the last record as a success, and none as a failure.
    void NoteFullScreenChange();
    bool RecordFullScreenState();
    /// Whether the last request for a display mode was met; true before the first.
    bool DisplayModeSwitchSucceeded() const { return m_lastModeChangeOk; }

    // The cursor and the HUD.

    bool GetUseCustomCursor() const;
    /// Stores the choice and tells the game object, unless the cursor is locked.
    void SetUseCustomCursor(bool use);
    void SetCursorLocked(bool locked) { m_cursorLocked = locked; }
    bool IsCursorLocked() const { return m_cursorLocked; }
    bool GetPinnedHud() const;
    void SetPinnedHud(bool pinned);

private:
    void BindScriptFunctions();
    bool IsUser(int index) const;
    int ReadOption(const TString& key, int fallback) const;
    void WriteOption(const TString& key, int value);
    void CheckForDamage();
    void StoreScreenOption(const TString& key, bool value);
    void RefreshScreen() const;

    const bool m_prefsFileExisted;
    const std::unique_ptr<TPrefsDB> m_prefs;
    const std::unique_ptr<TScriptBindings> m_bindings;
    TPoint m_windowSize{};
    int m_defaultSoundLevel;
    int m_defaultMusicLevel;
    bool m_fullScreen = false;
    bool m_lastFullScreen = false;
    bool m_fixAspectRatio = false;
    bool m_lastModeChangeOk = true;
    bool m_cursorLocked = false;
    bool m_corrupted = false;
};

} // namespace ZKT::Core
