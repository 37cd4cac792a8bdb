#pragma once

#include "core/foundation/event.h"
#include "core/foundation/tasklist.h"
#include "core/foundation/tstring.h"
#include "core/platform/display.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace TF50 {

class DisplayWindow;
class TRandom;
class TStringTable;
class TTexture;
class TWindowManager;
struct TPlatformData;

/// The size of the game's picture and how it is shown.
struct TDisplayMode {
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    bool operator==(const TDisplayMode&) const = default;
};

/// The application object: what the game needs of the running program. `TEngine` creates it and fills in the
/// services it holds. Main thread only, apart from the static members and `IsDeviceUsable`.
class TPlatform {
public:
    /// Null before start-up and after shutdown.
    static TPlatform* Instance();

    explicit TPlatform(TPlatformData& data);
    TPlatform(const TPlatform&) = delete;
    TPlatform& operator=(const TPlatform&) = delete;
    ~TPlatform();

    /// Engine time in milliseconds. It wraps around: subtract times before comparing or converting them.
    static uint32_t GetTimer();
    static void Sleep(uint32_t milliseconds);

    /// Null once the windows are gone at shutdown.
    TWindowManager* GetWindowManager() const;
    TStringTable& GetStringTable() const;
    /// The generator behind the scripts' random functions.
    TRandom& GetRandom() const;
    DisplayWindow& GetDisplayWindow() const;
    /// The real folders behind "user:" and "common:", each ending in a slash.
    TString GetUserDataFolder() const;
    TString GetCommonDataFolder() const;

    /// The tasks asked in every update and draw pass.
    TTaskList& GetTaskList() const;
    void AddTask(std::shared_ptr<TTask> task);
    bool RemoveTask(const TTask* task);

    /// The tasks run (as an update pass) after each change of the display mode.
    TTaskList& GetResetTaskList() const;
    void AddResetTask(std::shared_ptr<TTask> task);
    bool RemoveResetTask(const TTask* task);

    /// 0 x 0 until a mode is set.
    TDisplayMode GetDisplayMode() const;
    /// Shows the window, titled by the setting "windowtitle", and sizes the renderer's screen. In full screen
    /// the picture is stretched over the desktop; keeping its proportions is the game's business.
    bool SetDisplayMode(int width, int height, bool fullScreen);
    std::vector<PixelSize> EnumDisplayModes() const;
    bool IsFullScreen() const;
    /// Whether a window of the current mode fits the desktop, or the setting "alwaysallowwindowed" is on.
    bool IsWindowedAllowed() const;
    /// True once a display mode has been set, so that there is a screen to draw on.
    bool IsDeviceUsable() const;
    bool IsForeground() const;

    /// Makes a texture the cursor, loading it first if need be. Null goes back to the system cursor.
    void SetCursor(std::shared_ptr<TTexture> texture, int hotX, int hotY);
    const std::shared_ptr<TTexture>& GetCursorTexture() const;
    TPoint GetCursorHotSpot() const;
    /// Shows or hides the texture cursor.
    void UseCustomCursor(bool use);
    /// Shows one of the desktop's cursors until a texture cursor is set or switched on again.
    void SetSystemCursor(SystemCursor cursor);
    /// Where the last mouse event saw the pointer, in game pixels.
    TPoint GetCursorPosition() const;
    void SetCursorPosition(TPoint position);

    /// Queues an event for the next frame, as if the window had reported it.
    void PostEvent(const TEvent& event);
    /// Ends the main loop after the current frame. The first exit code holds.
    void Quit(int exitCode = 0);
    /// Set once `Quit` has been called.
    std::optional<int> GetExitCode() const;

    /// Whether a switch of this run, such as "options=", gave the setting its value.
    bool IsSetOnCommandLine(const TString& key) const;

    /// Logs an error, prints it, and shows it in a box unless "-noerrormsgboxes" was given.
    void ShowError(const TString& caption, const TString& text) const;
    /// Opens a web address in the player's browser, or, in host-window mode, with the program that "-host="
    /// names.
    bool OpenWebAddress(const TString& address);

private:
    TPlatformData& m_data;
};

} // namespace TF50
