#include "app/startup.h"

#include "app/registration.h"
#include "core/foundation/event.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/platform.h"
#include "core/foundation/prefsdb.h"
#include "core/foundation/settings.h"
#include "core/foundation/settingsxml.h"
#include "core/foundation/stringtable.h"
#include "core/render/renderer.h"
#include "core/script/windows/windowmanager.h"
#include "core/services/gamestate.h"
#include "framework/settings.h"
#include "framework/states/statecache.h"
#include "framework/wndgame.h"
#include "game/shell/nuvragame.h"

#include <memory>
#include <optional>
#include <utility>

namespace ZKT::Nuvra {

namespace {

using Core::Settings;

constexpr const char* kCaption = "Quillmere - The Vantor";
/// The key of the saved players, which the settings file gives.
constexpr const char* kKeySetting = "encryptionkey";

/// The minutes of play after which the usage report notes how far the player has come.
constexpr int kProgressMinutes[] = {15, 30, 45, 59};

TString MakeIndexedKey(const TString& baseKey, int index)
{
    return TString::Format("%s%d", baseKey, index);
}

void RegisterMetricsEvents()
{
    TGameState& state = *TGameState::Instance();
    state.SetStateInt("SessionTime", 1);
    state.SetState("begin-session", "SessionData");
    state.SetState("add-value", GetSetting("version"));
    state.SetState("add-timer", "SessionTime");
    state.SetState("add-state", "LastGameHiScore");
    state.SetState("add-state", "HighestLevel");
    state.SetState("end-session", "SessionData");
    for (const int minutes : kProgressMinutes) {
        const TString block = TString::Format("Progress-%d", minutes);
        state.SetState(TString::Format("begin-elapsed(%d)", minutes), block);
        state.SetState("add-state", "PlayedSimpleGame");
        state.SetState(TString::Format("end-elapsed(%d)", minutes), block);
    }
}

/// The renderer's options that the game turns on; none of them changes how this renderer draws.
void SetRendererOptions()
{
    for (const char* option : {"new_subtractive", "new_render_blend", "texture_rectangle"}) {
        TRenderer::Instance().OnSettingChanged(option, "1");
    }
}

/// Why the saved players cannot be opened, or nothing when they can. Playing on would lay a new file over
/// theirs, or one that the right key could not read.
std::optional<TString> FindKeyProblem(const TPlatform& platform, const TPrefsDB& prefs)
{
    const bool onCommandLine = platform.IsSetOnCommandLine(kKeySetting);
    const TString source = onCommandLine ? TString("the switch \"options=\"")
                                         : TString::Format("the file \"%s\"", GetSettingsXmlPath());
    const TString missing = onCommandLine ? TString::Format("has no value in %s", source)
                                          : TString::Format("is missing from %s, or empty there", source);
    switch (prefs.GetKeyState()) {
    case TPrefsDB::KeyState::Fits:
        return std::nullopt;
    case TPrefsDB::KeyState::Missing:
        return TString::Format(
            "The setting \"%s\" %s, and the saved players cannot be opened without it. The "
            "game stops and leaves them as they are: put the key back as it was, and start "
            "the game again.",
            kKeySetting, missing);
    case TPrefsDB::KeyState::Foreign:
        return TString::Format("The saved players in \"%s\" do not open under the setting \"%s\" of %s: they "
                               "were saved under another key. The game stops and leaves them as they are: "
                               "put back the key they were saved under, and start the game again.",
                               ResolvePath("user:prefsdb.dat"), kKeySetting, source);
    }
    return std::nullopt;
}

/// Reads the configuration and the current player's options, which opens the window.
bool LoadSettings(const TPlatform& platform)
{
    SetSetting("windowtitle", platform.GetStringTable().GetString("windowtitle"));
    SetSetting("installkey", "zkt/quillmere/thevantor");

    Settings& settings = Settings::Create();
    if (const std::optional<TString> problem = FindKeyProblem(platform, settings.GetPrefs())) {
        platform.ShowError(kCaption, *problem);
        return false;
    }
    settings.Load("scripts/config.lua");
    if (!settings.DisplayModeSwitchSucceeded()) {
        platform.ShowError(kCaption, "The required resolution is not supported by this system, "
                                     "please review the minimum requirements");
        return false;
    }
    return true;
}

/// The life of the game object between the engine's init and shutdown callbacks.
class GameSession {
public:
    explicit GameSession(ScreenDensityQuery screenDensity) : m_screenDensity(std::move(screenDensity)) {}

    bool GameInit(TPlatform& platform, const TString& mainScript)
    {
        SetRendererOptions();
        if (!FileExists(mainScript)) {
            platform.ShowError(kCaption,
                               TString::Format("The game's files are missing: the folder \"%s\" holds no "
                                               "\"%s\". Please install the game again.",
                                               GetSetting("assetsfolder"), mainScript));
            return false;
        }
        RegisterMetricsEvents();
        if (!LoadSettings(platform)) {
            return false;
        }
        TWindowManager::Instance()->RegisterWindowType("WndGame", Core::WndGame::Create);

        // The game object runs the script half of the framework, which button classes build on.
        m_game = std::make_unique<NuvraGame>();
        RegisterDisplayClasses();
        RegisterStateTypes(*m_game);
        if (const std::optional<int> pixelsPerInch = m_screenDensity()) {
            m_game->ApplyDisplayScale(*pixelsPerInch);
        }
        m_game->SetFrameMultiplier(1);

        TScript& script = *GetWindowScript();
        script.Bind("FileExists", FileExists);
        script.Bind("QuitGame", [&platform] { platform.Quit(); });
        return script.RunScript(mainScript);
    }

    bool OnSystemEvent(const TEvent& event)
    {
        if (event.type == EventType::Close) {
            TPlatform::Instance()->Quit(0);
            return false;
        }
        if (event.type == EventType::Activate) {
            if (event.parameter != 1) {
                ReleaseHeldPress();
            }
            m_game->OnActivate(event.parameter == 1);
        } else if (event.type == EventType::FullScreenToggled) {
            Settings::Instance()->OnFullScreenChanged();
        } else if (event.type == EventType::TimePaused) {
            if (event.parameter == 1) {
                ReleaseHeldPress();
            }
            m_game->OnTimePaused();
            return true;
        }
        if (!TrackPress(event)) {
            return true;
        }
        TWindowManager::Instance()->HandleEvent(event);
        return true;
    }

    /// Follows the left button, and answers whether the event goes on to the windows: the release of a press
    /// that was put down as the focus went is theirs no more.
    bool TrackPress(const TEvent& event)
    {
        if (event.type == EventType::MouseDown) {
            m_press = Press::Held;
        } else if (event.type == EventType::MouseUp) {
            return std::exchange(m_press, Press::None) != Press::PutDown;
        }
        if (event.type == EventType::MouseDown || event.type == EventType::MouseMove) {
            m_pointer = event.point;
        }
        return true;
    }

    /// A press held as the focus goes, or as the game's time stops, ends where the pointer stands, so that
    /// whatever it was dragging or holding is let go before the pause; the button may come up over the pause
    /// menu, in another window, or while the time stands.
    void ReleaseHeldPress()
    {
        if (m_press != Press::Held) {
            return;
        }
        m_press = Press::PutDown;
        TWindowManager::Instance()->HandleEvent({.type = EventType::MouseUp, .point = m_pointer});
    }

    void GameShutdown()
    {
        if (m_game) {
            m_game->ClearStates();
        }
        Core::StateCache::Destroy();
        m_game.reset();
        Settings::Destroy();
    }

private:
    enum class Press { None, Held, PutDown };

    ScreenDensityQuery m_screenDensity;
    std::unique_ptr<NuvraGame> m_game;
    Press m_press = Press::None;
    TPoint m_pointer{};
};

} // namespace

void SetGameIdentity()
{
    SetSetting("gamename", "Quillmere The Vantor");
    SetSetting("publisher", "zkt");
    SetSetting("cvgamehandle", "Quillmere_TheVantor");
    SetSetting(MakeIndexedKey("cvgamemodename", 1), "tumblefold_gamemode1");
    SetSetting(MakeIndexedKey("cvgamemedalname", 1), "tumblefold_medal1");
}

TEngineCallbacks MakeGameCallbacks(const TString& mainScript, ScreenDensityQuery screenDensity)
{
    const auto session = std::make_shared<GameSession>(std::move(screenDensity));
    TEngineCallbacks callbacks;
    callbacks.init = [=](TPlatform& platform) { return session->GameInit(platform, mainScript); };
    callbacks.event = [=](const TEvent& event) { return session->OnSystemEvent(event); };
    callbacks.draw = [] { TWindowManager::Instance()->Draw(); };
    callbacks.update = [](float seconds) { TWindowManager::Instance()->Update(seconds); };
    callbacks.shutdown = [=] { session->GameShutdown(); };
    return callbacks;
}

} // namespace ZKT::Nuvra
