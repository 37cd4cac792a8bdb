#include "core/foundation/engine.h"

#include "core/foundation/assets/assetloader.h"
#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/assets/loader.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/log.h"
#include "core/foundation/platformdata.h"
#include "core/foundation/prefsdb.h"
#include "core/foundation/settings.h"
#include "core/model/containerfile.h"
#include "core/platform/displaywindow.h"
#include "core/platform/framepacer.h"
#include "core/platform/hostsocket.h"
#include "core/platform/instancelock.h"
#include "core/platform/system.h"
#include "core/platform/timesource.h"
#include "core/render/images/pngcodec.h"
#include "core/render/renderer.h"
#include "core/render/text/fontcache.h"
#include "core/render/textures/texture.h"
#include "core/render/textures/textureassets.h"
#include "core/script/script.h"
#include "core/script/windows/windowmanager.h"
#include "core/services/dllgamestate.h"
#include "core/services/gamestate.h"
#include "core/services/metrics/computerspecs.h"
#include "core/services/metrics/machineid.h"
#include "core/services/metrics/metricsupload.h"
#include "core/services/metrics/vistrelhandler.h"
#include "core/services/portal/portallink.h"
#include "core/sound/soundmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace TF50 {
namespace {

constexpr std::chrono::milliseconds kFrameTime{16};
constexpr std::chrono::milliseconds kBackgroundFrameTime{50};
// In the background a few pictures a second keep the window current: drawing each frame there would keep a
// core busy for a game that is paused, where the drawing is done in software.
constexpr uint32_t kBackgroundFramesPerPicture = 5;
constexpr uint32_t kFramesPerSoundDispatch = 2;
constexpr float kMillisecondsPerSecond = 1000;
/// The picture that the desktop shows for the game's window, among the game's files.
constexpr const char* kIconFile = "icon.png";

/// For failures that come before there is a log, and for those that the player must also see on the terminal.
void PrintError(const TString& message)
{
    std::fprintf(stderr, "%s\n", message.CStr());
}

/// The time that a number of equal frames take. Rounding the total keeps fractions of a millisecond from
/// drifting.
uint32_t FramesToMilliseconds(uint32_t frames, double secondsPerFrame)
{
    return static_cast<uint32_t>(std::llround(frames * secondsPerFrame * kMillisecondsPerSecond));
}

bool CarriesPointer(EventType type)
{
    return type == EventType::MouseMove || type == EventType::MouseDown || type == EventType::MouseUp;
}

void OnSettingChanged(const TString& key, const TString& value)
{
    TRenderer::Instance().OnSettingChanged(key, value);
    HandleComputerSpecsSetting(key, value);
}

void ShowIcon(DisplayWindow& window)
{
    if (!FileExists(kIconFile)) {
        return;
    }
    const std::optional<Image> icon = PngLoad(kIconFile);
    std::vector<uint32_t> pixels;
    if (icon) {
        std::ranges::transform(icon->pixels, std::back_inserter(pixels), &TColor32::value);
    }
    if (!icon || !window.SetIcon(pixels, {icon->width, icon->height})) {
        Log("Warning: The window's icon \"%s\" cannot be shown.", kIconFile);
    }
}

void StartMetrics()
{
    SetSetting("computerid", GetMachineId());
    if (GetSettingBool("vistrel") || PostSettings(false)) {
        RegisterGameStateHandler(std::make_shared<TVistrelHandler>());
    }
}

} // namespace

TEngine::TEngine(TEngineCallbacks callbacks) : m_callbacks(std::move(callbacks)) {}

TEngine::~TEngine()
{
    if (m_platform) {
        StopGame();
        DestroyServices();
        // The player should not have to look at a dead window while the server takes its time.
        m_window.reset();
        if (PostSettings(true)) {
            PostExitStats();
        }
    } else {
        // A start that stopped short of the game may still have chosen a portal mode.
        ReleaseGameState();
        ClosePortalLink();
    }
    StopLog();
    UnmountFolders();
    TPrefsDB::StopDeferringFirstChanges();
}

bool TEngine::Start(const TEngineSetup& setup)
{
    if (!ConnectToHost(setup.commandLine) || !ClaimDataFolder(setup)) {
        return false;
    }
    const bool manualTime = setup.manualTime || setup.commandLine.constantFrameTime;
    TimeSource::Restart(manualTime ? TimeSource::Mode::Manual : TimeSource::Mode::RealTime);
    SetSetting("shutdown", "0");
    OpenPortalLink(setup.commandLine.text, m_host.get(),
                   setup.commandLine.hostTest ? WithoutHost::Log : WithoutHost::Silent);
    OpenFiles(setup.folders);
    // The application object holds the window, so the window comes before it, and with it the device: a
    // window that cannot be drawn in is no display for the game.
    if (!OpenDisplay(setup.commandLine)) {
        return false;
    }
    CreateServices(setup);
    StartMetrics();
    if (IsPqMode()) {
        SelectMsnMode();
    }
    for (const auto& [key, value] : setup.commandLine.settings) {
        SetSetting(key, value);
    }
    SetNoFlipCenter(GetSettingBool("noflipcenter"));
    LoadGameStateModules();
    PublishGameState();
    return InitGame();
}

bool TEngine::ConnectToHost(const TCommandLine& commandLine)
{
    if (!commandLine.hostWindow) {
        return true;
    }
    m_host = HostSocket::Adopt(static_cast<int>(*commandLine.hostWindow));
    if (!m_host) {
        PrintError("The switch \"-wnd=\" does not name the socket of a portal host.");
    }
    return m_host != nullptr;
}

bool TEngine::ClaimDataFolder(const TEngineSetup& setup)
{
    if (setup.commandLine.allowMultiple) {
        return true;
    }
    m_instanceLock = std::make_unique<InstanceLock>(setup.folders.user);
    if (m_instanceLock->IsHeldElsewhere()) {
        PrintError(GetSetting("gamename", "The game") + " is already running.");
        return false;
    }
    return true;
}

bool TEngine::OpenDisplay(const TCommandLine& commandLine)
{
    std::string error;
    m_window = DisplayWindow::Create(error);
    if (m_window) {
        if (TRenderer::Instance().OpenDevice()) {
            ShowIcon(*m_window);
            return true;
        }
        TRenderer::Shutdown();
        error = "The graphics driver cannot draw the game: OpenGL 3.3 is needed.";
    }
    Log("ERROR: %s", error);
    PrintError(error);
    if (commandLine.showErrorBoxes) {
        ShowErrorBox(GetSetting("gamename").Str(), error);
    }
    return false;
}

void TEngine::OpenFiles(const TFolders& folders)
{
    // The log comes first, since mounting reports damaged packs to it.
    std::error_code error;
    std::filesystem::create_directories(folders.user, error);
    StartLog((folders.user / "logfile.txt").string());
    Log("Starting %s %s", GetSetting("gamename"), GetSetting("version"));
    MountFolders(folders);
}

void TEngine::CreateServices(const TEngineSetup& setup)
{
    m_data = std::make_unique<TPlatformData>(*m_window, setup.commandLine);
    m_data->random.SeedArray(CreateGuid());
    m_data->strings.Load();
    m_platform = std::make_unique<TPlatform>(*m_data);
    SetSettingHook(OnSettingChanged);

    m_assets = std::make_unique<TAssetManager>();
    RegisterTextureAssets(*m_assets);
    RegisterContainerAssets(*m_assets);
    m_windows = std::make_unique<TWindowManager>();
    m_assetLoader = std::make_unique<TAssetLoader>(*GetWindowScript());
    m_sound = std::make_unique<TSoundManager>(setup.manualTime ? TSoundManager::Output::Manual
                                                               : TSoundManager::Output::Device);
}

void TEngine::PublishGameState()
{
    TGameState& state = *TGameState::Instance();
    state.SetState("cmdline", m_data->commandLine.text);
    state.SetState("commondatadir", m_platform->GetCommonDataFolder());
    state.SetState("userdatadir", m_platform->GetUserDataFolder());
}

bool TEngine::InitGame()
{
    // On a first launch the game lays out its preferences as it starts, and nothing in them is the
    // player's yet: the first frame need not wait for the disk, which they reach once it is shown.
    TPrefsDB::DeferFirstChanges();
    if (!m_callbacks.init(*m_platform)) {
        WriteLog("cvInit returned FALSE: going to immediate shutdown.");
        return false;
    }
    m_lastUpdateTime = TimeSource::Now();
    return true;
}

void TEngine::StopGame()
{
    SetSetting("shutdown", "1");
    m_assets->GetLoader().Stop();
    m_callbacks.shutdown();
    m_windows->CloseAll();
    ReleaseGameState();
    ClosePortalLink();
}

void TEngine::DestroyServices()
{
    // Users go before what they use: tasks and scripts hold assets, and assets hold sound and graphics
    // memory.
    m_data->tasks.Clear();
    m_data->resetTasks.Clear();
    m_assetLoader.reset();
    m_windows.reset();
    m_platform->SetCursor(nullptr, 0, 0);
    m_sound.reset();
    SetSettingHook({});
    m_data->hasScreen = false;
    TRenderer::Shutdown();
    ClearFonts();
    m_assets.reset();
    m_platform.reset();
    m_data.reset();
}

int TEngine::Run()
{
    const TCommandLine& switches = m_data->commandLine;
    FramePacer pacer;
    for (uint32_t frame = 0; !m_data->exitCode && frame != switches.quitAfterFrame; ++frame) {
        if (const std::optional<double> seconds = switches.constantFrameTime) {
            TimeSource::Advance(static_cast<int32_t>(FramesToMilliseconds(frame + 1, *seconds) -
                                                     FramesToMilliseconds(frame, *seconds)));
        }
        if (m_instanceLock && m_instanceLock->TakeKnock()) {
            m_window->Raise();
        }
        const bool isMinimized = m_window->IsMinimized();
        const bool draws = !isMinimized && (m_data->isActive || frame % kBackgroundFramesPerPicture == 0);
        RunFrame(draws ? Picture::Draw : Picture::Skip);
        pacer.WaitForNextFrame(m_data->isActive && !isMinimized ? kFrameTime : kBackgroundFrameTime);
    }
    return m_data->exitCode.value_or(0);
}

void TEngine::RunFrame(Picture picture)
{
    PumpEvents();
    if (m_data->exitCode) {
        return;
    }
    const uint32_t now = TimeSource::Now();
    const auto elapsed = static_cast<int32_t>(now - std::exchange(m_lastUpdateTime, now));
    m_callbacks.update(static_cast<float>(std::max(elapsed, 0)) / kMillisecondsPerSecond);
    if (++m_frameCount % kFramesPerSoundDispatch == 0) {
        m_sound->DispatchEvents();
    }
    DrawFrame(picture);
    if (m_frameCount == 1) {
        TPrefsDB::StopDeferringFirstChanges();
    }
}

void TEngine::PumpEvents()
{
    PollPortalHost();
    for (const InputEvent& input : m_window->PollEvents()) {
        m_data->events.push_back({input.type, input.parameter, {input.x, input.y}, input.modifiers});
    }
    // The portal host may have paused the game or let it go on, by a message or after a command.
    ReportTimePause();
    while (!m_data->events.empty() && !m_data->exitCode) {
        const TEvent event = m_data->events.front();
        m_data->events.pop_front();
        Dispatch(event);
    }
}

void TEngine::DrawFrame(Picture picture)
{
    if (picture == Picture::Skip || !m_platform->IsDeviceUsable()) {
        m_data->tasks.Run(TaskPhase::Draw);
        return;
    }
    m_callbacks.draw();
    const PixelSize size = m_window->GetDrawableSize();
    const bool showsArea = m_window->CanShowArea();
    const std::optional<TRect> changed = TRenderer::Instance().Present(size.width, size.height, showsArea);
    if (!changed) {
        return;
    }
    if (showsArea) {
        m_window->ShowArea({changed->left, changed->top, changed->Width(), changed->Height()});
    } else if (m_window->SwapBuffers()) {
        TRenderer::Instance().RequestPresent();
    }
}

void TEngine::AdvanceTime(uint32_t milliseconds)
{
    TimeSource::Advance(static_cast<int32_t>(milliseconds));
    m_sound->Advance(milliseconds);
}

void TEngine::Dispatch(const TEvent& event)
{
    if (CarriesPointer(event.type)) {
        m_data->pointer = event.point;
        m_pointerLeft = false;
    } else if (event.type == EventType::MouseLeave) {
        m_pointerLeft = true;
    } else if (event.type == EventType::Activate) {
        m_data->isActive = event.parameter != 0;
        m_sound->SetMuteAll(!m_data->isActive);
        TRenderer::Instance().RequestPresent();
    } else if (event.type == EventType::Redraw) {
        // The window was uncovered or resized, and what it showed may be gone.
        TRenderer::Instance().RequestPresent();
    }
    if (HandleShortcut(event) || IsHeldByTimePause(event)) {
        return;
    }
    if (event.type == EventType::Activate) {
        m_gameIsActive = event.parameter != 0;
    }
    if (!m_callbacks.event(event)) {
        m_platform->Quit();
    }
}

bool TEngine::IsHeldByTimePause(const TEvent& event) const
{
    if (!TimeSource::IsPaused()) {
        return false;
    }
    // Whatever the player does would start what cannot move, or move on a board whose clock stands; and a
    // pause menu that opened as the focus went would stand half open. The game hears of the focus once its
    // time runs again.
    switch (event.type) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::MouseButton:
    case EventType::MouseLeave:
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::Char:
    case EventType::Activate:
        return true;
    default:
        return false;
    }
}

bool TEngine::HandleShortcut(const TEvent& event)
{
    // The release may come after Alt's, and the game must not take it for a key of its own: a dialog
    // presses its default button on Enter's release.
    if (event.type == EventType::KeyUp) {
        return m_shortcutKeysDown.erase(event.parameter) != 0;
    }
    if (event.type == EventType::KeyDown && event.parameter == Key::kPause) {
        ToggleTimePause();
        m_shortcutKeysDown.insert(event.parameter);
        return true;
    }
    if (event.type != EventType::KeyDown || (event.modifiers & Modifier::kAlt) == 0) {
        return false;
    }
    switch (event.parameter) {
    case Key::kEnter:
        ToggleFullScreen();
        break;
    case Key::kF1:
        TRenderer::Instance().ToggleDebugOverlay();
        break;
    default:
        return false;
    }
    m_shortcutKeysDown.insert(event.parameter);
    return true;
}

void TEngine::ToggleTimePause()
{
    using TimeSource::PauseReason;
    TimeSource::SetPaused(!TimeSource::IsPaused(PauseReason::Player), PauseReason::Player);
    ReportTimePause();
}

void TEngine::ReportTimePause()
{
    const bool stands = TimeSource::IsPaused();
    if (std::exchange(m_gameTimeStands, stands) == stands) {
        return;
    }
    // The game learns of it before any input that is still queued. Once its time runs again it learns what
    // it missed meanwhile: where the pointer stands, and whether the focus went.
    std::deque<TEvent> news{{EventType::TimePaused, stands ? 1 : 0, m_data->pointer}};
    if (!stands) {
        news.push_back({m_pointerLeft ? EventType::MouseLeave : EventType::MouseMove, 0, m_data->pointer});
        if (m_gameIsActive != m_data->isActive) {
            news.push_back({EventType::Activate, m_data->isActive ? 1 : 0, m_data->pointer});
        }
    }
    m_data->events.insert(m_data->events.begin(), news.begin(), news.end());
}

void TEngine::ToggleFullScreen()
{
    const TDisplayMode mode = m_platform->GetDisplayMode();
    if (!m_platform->IsDeviceUsable() || (mode.fullScreen && !m_platform->IsWindowedAllowed())) {
        return;
    }
    if (m_platform->SetDisplayMode(mode.width, mode.height, !mode.fullScreen)) {
        // The game must learn of the new mode before it sees any input that is still queued.
        m_data->events.push_front({EventType::FullScreenToggled, mode.fullScreen ? 0 : 1, m_data->pointer});
    }
}

} // namespace TF50
