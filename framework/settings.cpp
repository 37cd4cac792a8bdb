#include "framework/settings.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/log.h"
#include "core/foundation/numeric.h"
#include "core/foundation/platform.h"
#include "core/foundation/prefsdb.h"
#include "core/script/binding.h"
#include "core/script/windows/windowmanager.h"
#include "core/sound/soundmanager.h"
#include "framework/aspectratioadjuster.h"
#include "framework/states/game.h"
#include "framework/wndgame.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr const char* kCurrentUserKey = "curuser";
constexpr const char* kMarkerKey = "CORRUPTED_KEY";
constexpr const char* kNameKey = "name";
constexpr const char* kSoundLevelKey = "soundlevel";
constexpr const char* kMusicLevelKey = "musiclevel";
constexpr const char* kFullScreenKey = "fullScreen";
constexpr const char* kFixAspectRatioKey = "fixAspectRatio";
constexpr const char* kCustomCursorKey = "cuscursor";
constexpr const char* kFirstTimeKey = "firsttime";
constexpr const char* kPinnedHudKey = "pinnedhud";

/// A file that does not give this text back is damaged. Changing it would condemn every existing file.
constexpr const char* kMarker = "these preferences are good";

// Volumes are stored as levels, in thousandths.
constexpr float kFullLevel = 1000.0f;
constexpr int kDefaultLevel = 750;

static_assert(Settings::kNoUser == TPrefsDB::kInstallWide);

std::unique_ptr<Settings> g_settings;

int ToLevel(float volume)
{
    // In single precision: as a double, the float 0.7 would come out as 699.
    const float level = volume * kFullLevel;
    return Truncate(level);
}

float ToVolume(int level)
{
    return static_cast<float>(level) / kFullLevel;
}

} // namespace

Settings& Settings::Create()
{
    Destroy();
    g_settings = std::make_unique<Settings>();
    return *g_settings;
}

void Settings::Destroy()
{
    g_settings.reset();
    AspectRatioAdjuster::Instance().Reset();
}

Settings* Settings::Instance()
{
    return g_settings.get();
}

Settings::Settings()
    : m_prefsFileExisted(FileExists("user:prefsdb.dat")), m_prefs(std::make_unique<TPrefsDB>()),
      m_bindings(std::make_unique<TScriptBindings>()), m_defaultSoundLevel(kDefaultLevel),
      m_defaultMusicLevel(kDefaultLevel)
{
    BindScriptFunctions();
}

Settings::~Settings() = default;

void Settings::BindScriptFunctions()
{
    m_bindings->Bind("ToggleFullScreen", [this] { return SetFullScreen(!IsFullScreen()); });
    m_bindings->Bind("IsFullScreen", this, &Settings::IsFullScreen);
    m_bindings->Bind("ToggleFixAspectRatio", [this] { SetFixAspectRatio(!m_fixAspectRatio); });
    m_bindings->Bind("GetFixAspectRatio", this, &Settings::GetFixAspectRatio);
    m_bindings->Bind("IsNameInUse", this, &Settings::IsNameInUse);
    m_bindings->Bind("CreateNewUser", this, &Settings::CreateNewUser);
    m_bindings->Bind("DeleteUser", this, &Settings::DeleteUser);
    m_bindings->Bind("GetNumUsers", this, &Settings::GetNumUsers);
    m_bindings->Bind("GetCurrentUser", this, &Settings::GetCurrentUser);
    m_bindings->Bind("SetCurrentUser", this, &Settings::SetCurrentUser);
    m_bindings->Bind("GetCurrentUserName", this, &Settings::GetCurrentUserName);
    m_bindings->Bind("SetCurrentUserName", this, &Settings::SetCurrentUserName);
    m_bindings->Bind("GetUserName", this, &Settings::GetUserName);
    m_bindings->Bind("SetUserName", this, &Settings::SetUserName);
    m_bindings->Bind("IsFirstTimePlayed", this, &Settings::IsFirstTimePlayed);
    m_bindings->Bind("MarkAsPlayed", this, &Settings::MarkAsPlayed);
    m_bindings->Bind("GetCorruptedFile", this, &Settings::GetCorruptedFile);
    m_bindings->Bind("IsWin", [] { return true; });
    m_bindings->Bind("GetSoundVolume", this, &Settings::GetSoundVolume);
    m_bindings->Bind("GetMusicVolume", this, &Settings::GetMusicVolume);
    m_bindings->Bind("SetSoundVolume", this, &Settings::SetSoundVolume);
    m_bindings->Bind("SetMusicVolume", this, &Settings::SetMusicVolume);
    m_bindings->Bind("GetUseCustomCursor", this, &Settings::GetUseCustomCursor);
    m_bindings->Bind("SetUseCustomCursor", this, &Settings::SetUseCustomCursor);
}

void Settings::Load(const TString& configFile, ScreenOverride screen)
{
    ReadConfig(configFile);
    if (screen != ScreenOverride::None) {
        m_fullScreen = screen == ScreenOverride::FullScreen;
    }
    // A stored index that names nobody must neither keep the window from opening nor have the options written
    // to a profile that is not there.
    const int user = GetCurrentUser();
    SetCurrentUser(IsUser(user) ? user : kNoUser);
}

void Settings::ReadConfig(const TString& configFile)
{
    TScript& script = *GetWindowScript();
    script.RunScript(configFile);
    const auto read = [&script](const char* name) { return Truncate(script.GetGlobalNumber(name)); };
    const auto readLevel = [&read](const char* name) { return read(name) != 0 ? read(name) : kDefaultLevel; };

    m_windowSize = {read("width"), read("height")};
    m_fullScreen = read("fullscreen") != 0;
    m_fixAspectRatio = read("fixAspectRatio") != 0;
    m_defaultSoundLevel = readLevel("defaultSoundLevel");
    m_defaultMusicLevel = readLevel("defaultMusicLevel");
}

int Settings::ReadOption(const TString& key, int fallback) const
{
    return m_prefs->GetInt(key, fallback, GetCurrentUser());
}

void Settings::WriteOption(const TString& key, int value)
{
    m_prefs->SetInt(key, value, GetCurrentUser());
}

void Settings::CheckForDamage()
{
    const bool hasMarker = m_prefs->GetString(kMarkerKey, "INVALID", TPrefsDB::kInstallWide) == kMarker;
    m_corrupted = m_prefs->WasDamaged() || (m_prefsFileExisted && !hasMarker);
    // Committed with the current user, which follows at once.
    m_prefs->SetString(kMarkerKey, kMarker, TPrefsDB::kInstallWide, false);
}

bool Settings::IsUser(int index) const
{
    return index >= 0 && index < GetNumUsers();
}

int Settings::GetNumUsers() const
{
    return m_prefs->GetNumUsers();
}

int Settings::GetCurrentUser() const
{
    // The default, then the owner.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    return m_prefs->GetInt(kCurrentUserKey, kNoUser, TPrefsDB::kInstallWide);
}

void Settings::SetCurrentUser(int index)
{
    CheckForDamage();
    if (index != kNoUser && !IsUser(index)) {
        m_prefs->Commit();
        return;
    }
    m_prefs->SetInt(kCurrentUserKey, index, TPrefsDB::kInstallWide);
    ApplyUserVolumes();
    UpdateScreenSettingsForCurrentuser();
}

void Settings::CreateNewUser(const TString& name)
{
    const int user = GetNumUsers();
    m_prefs->SetString(kNameKey, name, user);
    m_prefs->SetInt(kSoundLevelKey, ReadOption(kSoundLevelKey, m_defaultSoundLevel), user);
    m_prefs->SetInt(kMusicLevelKey, ReadOption(kMusicLevelKey, m_defaultMusicLevel), user);
    m_prefs->SetInt(kFullScreenKey, m_fullScreen, user);
    m_prefs->SetInt(kFixAspectRatioKey, m_fixAspectRatio, user);
    m_prefs->SetInt(kFirstTimeKey, 1, user);
    SetCurrentUser(user);
}

void Settings::DeleteUser(int index)
{
    if (IsUser(index)) {
        m_prefs->DeleteUser(index);
        SetCurrentUser(index > 0 ? index - 1 : GetNumUsers() - 1);
    }
}

bool Settings::IsNameInUse(const TString& name) const
{
    for (int user = 0; user < GetNumUsers(); ++user) {
        if (GetUserName(user).EqualsIgnoringCase(name)) {
            return true;
        }
    }
    return false;
}

TString Settings::GetUserName(int index) const
{
    return index < GetNumUsers() ? m_prefs->GetString(kNameKey, {}, index) : TString();
}

void Settings::SetUserName(int index, const TString& name)
{
    if (index < GetNumUsers()) {
        m_prefs->SetString(kNameKey, name, index);
    }
}

TString Settings::GetCurrentUserName() const
{
    return GetUserName(GetCurrentUser());
}

void Settings::SetCurrentUserName(const TString& name)
{
    SetUserName(GetCurrentUser(), name);
}

bool Settings::IsFirstTimePlayed() const
{
    return ReadOption(kFirstTimeKey, 0) == 1;
}

void Settings::MarkAsPlayed()
{
    WriteOption(kFirstTimeKey, 0);
}

float Settings::GetSoundVolume() const
{
    return ToVolume(ReadOption(kSoundLevelKey, m_defaultSoundLevel));
}

float Settings::GetMusicVolume() const
{
    return ToVolume(ReadOption(kMusicLevelKey, m_defaultMusicLevel));
}

void Settings::SetSoundVolume(float volume)
{
    WriteOption(kSoundLevelKey, ToLevel(volume));
    ApplyUserVolumes();
}

void Settings::SetMusicVolume(float volume)
{
    WriteOption(kMusicLevelKey, ToLevel(volume));
    ApplyUserVolumes();
}

void Settings::ApplyUserVolumes() const
{
    const bool hasUser = GetCurrentUser() != kNoUser;
    TSoundManager& sounds = *TSoundManager::Instance();
    sounds.SetGroupVolume(TSoundManager::kEffectsGroup,
                          hasUser ? GetSoundVolume() : ToVolume(m_defaultSoundLevel));
    sounds.SetGroupVolume(TSoundManager::kMusicGroup,
                          hasUser ? GetMusicVolume() : ToVolume(m_defaultMusicLevel));
}

bool Settings::IsFullScreen() const
{
    return TPlatform::Instance()->IsFullScreen();
}

bool Settings::SetFullScreen(bool fullScreen)
{
    if (fullScreen == m_fullScreen) {
        return false;
    }
    TPlatform& platform = *TPlatform::Instance();
    if (!IsDisplayModeSupported() || (!fullScreen && !platform.IsWindowedAllowed())) {
        m_lastModeChangeOk = false;
        return false;
    }
    platform.SetDisplayMode(m_windowSize.x, m_windowSize.y, fullScreen);
    OnFullScreenChanged();
    m_lastModeChangeOk = IsFullScreen() == fullScreen;
    return m_lastModeChangeOk;
}

void Settings::SetFixAspectRatio(bool fix)
{
    m_fixAspectRatio = fix;
    StoreScreenOption(kFixAspectRatioKey, fix);
}

void Settings::OnFullScreenChanged()
{
    NoteFullScreenChange();
    m_fullScreen = IsFullScreen();
    StoreScreenOption(kFullScreenKey, m_fullScreen);
}

void Settings::StoreScreenOption(const TString& key, bool value)
{
    if (GetCurrentUser() != kNoUser) {
        WriteOption(key, value);
    }
    RefreshScreen();
}

void Settings::RefreshScreen() const
{
    UpdateWindowLayout();
    if (Game* const game = Game::Instance()) {
        game->OnDisplayModeChanged(m_fullScreen);
    }
    TWindowManager::Instance()->Invalidate();
}

void Settings::UpdateWindowLayout() const
{
    AspectRatioAdjuster& adjuster = AspectRatioAdjuster::Instance();
    if (!m_fullScreen || !m_fixAspectRatio) {
        adjuster.Reset();
    } else if (const auto display = GetCurrentDisplaySize()) {
        adjuster.SetToFullsceen(display->width, display->height, m_windowSize.x, m_windowSize.y);
        if (adjuster.GetXOffset() != 0) {
            TWindowManager::Instance()->GetMainWindow()->SetAlwaysFill(true);
        }
    }
    if (WndGame* const window = WndGame::Find()) {
        window->ApplyWindowSize();
    }
}

void Settings::UpdateScreenSettingsForCurrentuser()
{
    const bool hadFixedAspectRatio = m_fixAspectRatio;
    if (GetCurrentUser() != kNoUser) {
        m_fixAspectRatio = ReadOption(kFixAspectRatioKey, m_fixAspectRatio) != 0;
        m_fullScreen = ReadOption(kFullScreenKey, m_fullScreen) != 0;
    }
    if (!IsDisplayModeSupported()) {
        Log("[Settings::UpdateScreenSettingsForCurrentuser] Valid Display Mode not found, "
            "Requested Width:%d, Height:%d",
            m_windowSize.x, m_windowSize.y);
        m_lastModeChangeOk = false;
        return;
    }

    TPlatform& platform = *TPlatform::Instance();
    const bool wasFullScreen = RecordFullScreenState();
    const TDisplayMode wanted{m_windowSize.x, m_windowSize.y, m_fullScreen};
    if (platform.GetDisplayMode() != wanted) {
        m_lastModeChangeOk = platform.SetDisplayMode(wanted.width, wanted.height, wanted.fullScreen);
        if (!m_lastModeChangeOk) {
            Log("[Settings::UpdateScreenSettingsForCurrentuser] Change was not a success, error!!");
            return;
        }
    }
    if (wasFullScreen != m_fullScreen) {
        OnFullScreenChanged();
    } else if (hadFixedAspectRatio != m_fixAspectRatio) {
        RefreshScreen();
    }
}

bool Settings::IsDisplayModeSupported() const
{
    const std::vector<PixelSize> modes = TPlatform::Instance()->EnumDisplayModes();
    const auto hasRoomFor = [&modes](int width, int height) {
        return std::ranges::any_of(
            modes, [=](PixelSize mode) { return mode.width >= width && mode.height >= height; });
    };
    const bool canBeTurned =
        std::ranges::any_of(modes, [](PixelSize mode) { return mode.height > mode.width; });
    return hasRoomFor(m_windowSize.x, m_windowSize.y) ||
           (canBeTurned && hasRoomFor(m_windowSize.y, m_windowSize.x));
}

void Settings::NoteFullScreenChange()
{
    const bool before = m_lastFullScreen;
    m_lastModeChangeOk = RecordFullScreenState() != before;
}

bool Settings::RecordFullScreenState()
{
    m_lastFullScreen = IsFullScreen();
    return m_lastFullScreen;
}

bool Settings::GetUseCustomCursor() const
{
    return ReadOption(kCustomCursorKey, 1) != 0;
}

void Settings::SetUseCustomCursor(bool use)
{
    if (m_cursorLocked) {
        return;
    }
    WriteOption(kCustomCursorKey, use);
    if (Game* const game = Game::Instance()) {
        game->SetUseCustomCursor(use);
    }
}

bool Settings::GetPinnedHud() const
{
    return ReadOption(kPinnedHudKey, 0) != 0;
}

void Settings::SetPinnedHud(bool pinned)
{
    WriteOption(kPinnedHudKey, pinned);
}

} // namespace ZKT::Core
