#include "core/services/portal/msnzylomhandler.h"

#include "core/services/gamestate.h"
#include "core/services/portal/portallink.h"

namespace TF50 {
namespace {

constexpr int32_t kFullyLoaded = 100;
constexpr int32_t kNeverRestart = -1;

int32_t GetStateInt(const TString& name)
{
    return TGameState::Instance()->GetState(name).ToInt();
}

/// Acts on the keys that are meant for the link alone; false for any other.
bool TakeLinkKey(std::string_view key, const TString& value)
{
    if (key == "windowmessage") {
        PortalHostMessage(HostCode{value.ToInt()});
    } else if (key == "loadbroadcast") {
        PortalLoadBroadcast(kFullyLoaded);
    } else if (key == "sessionready") {
        PortalSessionReady();
    } else if (key == "mute" && IsPortalLinkActive()) {
        PortalSetGameMute(value.ToInt() != 0);
    } else {
        return false;
    }
    return true;
}

/// Acts on the keys that later handlers see as well.
void ReportProgress(std::string_view key, const TString& value)
{
    if (key == "level") {
        PortalSetLevel(value.ToInt(), GetStateInt("sublevel"));
    } else if (key == "sublevel") {
        PortalSetLevel(GetStateInt("level"), value.ToInt());
    } else if (key == "pause") {
        PortalGamePause(value.ToInt() != 0);
    } else if (key == "breaknow") {
        PortalGameBreak();
    } else if (key == "score") {
        PortalScoreBroadcast(value.ToInt());
    } else if (key == "gamemode") {
        PortalGameReady(value);
    } else if (key == "gameover") {
        PortalScoreSubmit(GetStateInt("score"));
        PortalGameEnd();
    } else if (key == "restartbutton") {
        PortalRestart();
    }
}

} // namespace

bool TMsnZylomHandler::SetState(const char* name, const char* value)
{
    const std::string_view key = name;
    if (TakeLinkKey(key, value)) {
        return true;
    }
    if (key == "cmdline") {
        ReadCommandLine(value);
    } else {
        ReportProgress(key, value);
    }
    return false;
}

const char* TMsnZylomHandler::GetState(const char* name, const char* current)
{
    const std::string_view key = name;
    if (key == "systemmode") {
        return GetSystemMode(current);
    }
    if (key == "restartbutton") {
        return PortalCanRestart() ? "1" : "0";
    }
    return current;
}

bool TMsnZylomHandler::QueryRestartMode()
{
    return PortalConsumeRestart();
}

bool TMsnZylomHandler::QueryJumpToMenu()
{
    return PortalConsumeJumpToMenu();
}

bool TMsnZylomHandler::QueryMuteGame()
{
    return PortalIsSoundMuted();
}

bool TMsnZylomHandler::QueryPaused()
{
    return PortalIsHostPaused();
}

void TMsnZylomHandler::ReadCommandLine(const TString& text)
{
    if (IsZylomMode()) {
        const int separator = text.Find("-com_interval", TStringFlags::IndexAfterMatch);
        PortalSetComInterval(separator == TString::kNotFound ? kNeverRestart : text.ToInt(separator + 1));
    } else if (text.Contains("-aol")) {
        m_isAol = true;
    }
}

const char* TMsnZylomHandler::GetSystemMode(const char* current) const
{
    if (m_isAol) {
        return "aol";
    }
    if (IsMsnMode()) {
        return "msn";
    }
    return IsZylomMode() ? "zylom" : current;
}

} // namespace TF50
