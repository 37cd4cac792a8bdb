#pragma once

#include "core/foundation/commandline.h"
#include "core/foundation/enginemain.h"
#include "core/foundation/files/mount.h"

#include <cstdint>
#include <memory>
#include <set>

namespace TF50 {

class DisplayWindow;
class HostSocket;
class InstanceLock;
class TAssetLoader;
class TAssetManager;
class TSoundManager;
class TWindowManager;
struct TPlatformData;

struct TEngineSetup {
    TCommandLine commandLine;
    TFolders folders;
    /// Time stands still, and sound with it, except in `TEngine::AdvanceTime`.
    bool manualTime = false;
};

/// The running engine: it brings the subsystems up, runs frames, and takes the subsystems down again when it
/// is destroyed. One exists at a time, but a process may run any number in a row.
class TEngine {
public:
    enum class Picture {
        Draw,
        Skip, ///< The draw pass's tasks still run, so the game behaves as if the frame had been drawn.
    };

    explicit TEngine(TEngineCallbacks callbacks);
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;
    ~TEngine();

    /// Starts everything, the game's init callback last; call it once. On failure the player has been told
    /// why.
    bool Start(const TEngineSetup& setup);

    /// Runs paced frames until the game quits, and returns its exit code.
    int Run();

    /// Events, update and draw.
    void RunFrame(Picture picture);
    /// Hands the game what the window and the portal host have reported and what has been posted.
    void PumpEvents();
    void DrawFrame(Picture picture);
    void AdvanceTime(uint32_t milliseconds);

private:
    bool ConnectToHost(const TCommandLine& commandLine);
    bool ClaimDataFolder(const TEngineSetup& setup);
    bool OpenDisplay(const TCommandLine& commandLine);
    void OpenFiles(const TFolders& folders);
    void CreateServices(const TEngineSetup& setup);
    void PublishGameState();
    bool InitGame();
    void StopGame();
    void DestroyServices();

    void Dispatch(const TEvent& event);
    bool HandleShortcut(const TEvent& event);
    /// Whether the event waits, or is dropped, because the game's time stands.
    bool IsHeldByTimePause(const TEvent& event) const;
    void ToggleTimePause();
    /// Tells the game, ahead of any queued input, once the time stands or runs again, whoever paused it.
    void ReportTimePause();
    void ToggleFullScreen();

    TEngineCallbacks m_callbacks;
    std::unique_ptr<HostSocket> m_host;
    std::unique_ptr<InstanceLock> m_instanceLock;
    std::unique_ptr<DisplayWindow> m_window;
    std::unique_ptr<TPlatformData> m_data;
    std::unique_ptr<TPlatform> m_platform;
    std::unique_ptr<TAssetManager> m_assets;
    std::unique_ptr<TWindowManager> m_windows;
    std::unique_ptr<TAssetLoader> m_assetLoader;
    std::unique_ptr<TSoundManager> m_sound;
    uint32_t m_lastUpdateTime = 0;
    uint32_t m_frameCount = 0;
    /// Keys whose press was a shortcut: their release belongs to the shortcut too.
    std::set<int32_t> m_shortcutKeysDown;
    /// Whether the pointer left the window after it last moved there.
    bool m_pointerLeft = false;
    /// The focus as the game last heard of it.
    bool m_gameIsActive = true;
    /// Whether the game last heard that its time stands.
    bool m_gameTimeStands = false;
};

} // namespace TF50
