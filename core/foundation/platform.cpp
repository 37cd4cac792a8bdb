#include "core/foundation/platform.h"

#include "core/foundation/files/mount.h"
#include "core/foundation/log.h"
#include "core/foundation/platformdata.h"
#include "core/foundation/settings.h"
#include "core/platform/displaywindow.h"
#include "core/platform/process.h"
#include "core/platform/system.h"
#include "core/platform/timesource.h"
#include "core/render/renderer.h"
#include "core/script/windows/windowmanager.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

namespace TF50 {
namespace {

std::atomic<TPlatform*> g_platform = nullptr;

TString WithFinalSlash(const std::filesystem::path& folder)
{
    return (folder / "").string();
}

void ResizeScreen(int width, int height)
{
    TRenderer::Instance().SetScreenSize(width, height);
    SetSetting("width", TString::Format("%d", width));
    SetSetting("height", TString::Format("%d", height));
    SetSetting("initcache", "1");
}

} // namespace

TPlatform* TPlatform::Instance()
{
    return g_platform;
}

TPlatform::TPlatform(TPlatformData& data) : m_data(data)
{
    g_platform = this;
}

TPlatform::~TPlatform()
{
    g_platform = nullptr;
}

uint32_t TPlatform::GetTimer()
{
    return TimeSource::Now();
}

void TPlatform::Sleep(uint32_t milliseconds)
{
    TimeSource::Sleep(milliseconds);
}

TWindowManager* TPlatform::GetWindowManager() const
{
    return TWindowManager::Instance();
}

TStringTable& TPlatform::GetStringTable() const
{
    return m_data.strings;
}

TRandom& TPlatform::GetRandom() const
{
    return m_data.random;
}

DisplayWindow& TPlatform::GetDisplayWindow() const
{
    return m_data.window;
}

TString TPlatform::GetUserDataFolder() const
{
    return WithFinalSlash(GetMountedFolders().user);
}

TString TPlatform::GetCommonDataFolder() const
{
    return WithFinalSlash(GetMountedFolders().common);
}

TTaskList& TPlatform::GetTaskList() const
{
    return m_data.tasks;
}

void TPlatform::AddTask(std::shared_ptr<TTask> task)
{
    m_data.tasks.Add(std::move(task));
}

bool TPlatform::RemoveTask(const TTask* task)
{
    return m_data.tasks.Remove(task);
}

TTaskList& TPlatform::GetResetTaskList() const
{
    return m_data.resetTasks;
}

void TPlatform::AddResetTask(std::shared_ptr<TTask> task)
{
    m_data.resetTasks.Add(std::move(task));
}

bool TPlatform::RemoveResetTask(const TTask* task)
{
    return m_data.resetTasks.Remove(task);
}

TDisplayMode TPlatform::GetDisplayMode() const
{
    return m_data.displayMode;
}

bool TPlatform::SetDisplayMode(int width, int height, bool fullScreen)
{
    m_data.window.SetTitle(GetSetting("windowtitle", GetSetting("gamename")).Str());
    if (!m_data.window.SetMode({width, height}, fullScreen)) {
        Log("ERROR: Cannot show %d x %d %s.", width, height, fullScreen ? "in full screen" : "in a window");
        return false;
    }
    m_data.displayMode = {width, height, fullScreen};
    ResizeScreen(width, height);
    m_data.hasScreen = true;
    if (TWindowManager* windows = GetWindowManager()) {
        windows->FitToDisplay();
    }
    m_data.resetTasks.Run(TaskPhase::Update);
    return true;
}

std::vector<PixelSize> TPlatform::EnumDisplayModes() const
{
    return GetDisplaySizes();
}

bool TPlatform::IsFullScreen() const
{
    return m_data.displayMode.fullScreen;
}

bool TPlatform::IsWindowedAllowed() const
{
    const PixelSize desktop = GetDesktopSize().value_or(PixelSize{});
    return GetSettingBool("alwaysallowwindowed") ||
           (m_data.displayMode.width <= desktop.width && m_data.displayMode.height <= desktop.height);
}

bool TPlatform::IsDeviceUsable() const
{
    return m_data.hasScreen;
}

bool TPlatform::IsForeground() const
{
    return m_data.isActive;
}

void TPlatform::SetCursor(std::shared_ptr<TTexture> texture, int hotX, int hotY)
{
    m_data.cursor.SetTexture(std::move(texture), {hotX, hotY});
}

const std::shared_ptr<TTexture>& TPlatform::GetCursorTexture() const
{
    return m_data.cursor.GetTexture();
}

TPoint TPlatform::GetCursorHotSpot() const
{
    return m_data.cursor.GetHotSpot();
}

void TPlatform::UseCustomCursor(bool use)
{
    m_data.cursor.UseTexture(use);
}

void TPlatform::SetSystemCursor(SystemCursor cursor)
{
    m_data.cursor.SetShape(cursor);
}

TPoint TPlatform::GetCursorPosition() const
{
    return m_data.pointer;
}

void TPlatform::SetCursorPosition(TPoint position)
{
    m_data.window.WarpPointer(position.x, position.y);
    m_data.pointer = position;
}

void TPlatform::PostEvent(const TEvent& event)
{
    m_data.events.push_back(event);
}

void TPlatform::Quit(int exitCode)
{
    m_data.exitCode = m_data.exitCode.value_or(exitCode);
}

std::optional<int> TPlatform::GetExitCode() const
{
    return m_data.exitCode;
}

bool TPlatform::IsSetOnCommandLine(const TString& key) const
{
    return std::ranges::any_of(m_data.commandLine.settings,
                               [&](const auto& setting) { return setting.first == key; });
}

void TPlatform::ShowError(const TString& caption, const TString& text) const
{
    Log("ERROR: %s", text);
    std::fprintf(stderr, "%s: %s\n", caption.CStr(), text.CStr());
    if (m_data.commandLine.showErrorBoxes) {
        ShowErrorBox(caption.Str(), text.Str());
    }
}

bool TPlatform::OpenWebAddress(const TString& address)
{
    const TCommandLine& switches = m_data.commandLine;
    const bool hostOpens = switches.IsHostWindowMode() && !switches.hostBrowser.IsEmpty();
    // The host's program would as readily open a local file: anything but a web address goes the desktop's
    // way, which refuses it.
    if (!hostOpens || !IsWebAddress(address.Str())) {
        const bool opened = TF50::OpenWebAddress(address.Str());
        if (!opened) {
            Log("ERROR: Cannot open the address %s", address);
        }
        return opened;
    }
    std::string error;
    const bool started = StartProgram(switches.hostBrowser.Str(), address.Str(), error);
    if (!started) {
        Log("ERROR: Cannot start %s to open the address %s: %s", switches.hostBrowser, address, error);
    }
    return started;
}

} // namespace TF50
