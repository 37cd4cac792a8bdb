#include "core/services/portal/portallink.h"

#include "core/foundation/binaryreader.h"
#include "core/foundation/clock.h"
#include "core/foundation/log.h"
#include "core/foundation/platform.h"
#include "core/platform/displaywindow.h"
#include "core/platform/hostsocket.h"
#include "core/platform/timesource.h"
#include "core/services/gamestate.h"
#include "core/services/portal/msnzylomhandler.h"
#include "core/sound/soundmanager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>
#include <utility>

namespace TF50 {
namespace {

constexpr size_t kMaxCommandBytes = 255;
constexpr uint32_t kBroadcastIntervalMs = 5000;
constexpr uint32_t kMillisecondsPerSecond = 1000;
constexpr int32_t kFullPercent = 100;
constexpr std::array kResumeCodes = {HostCode::Resume, HostCode{6}, HostCode{9}, HostCode{10}};

enum class AfterSending { CarryOn, Pause };

struct PortalLink {
    HostSocket* host = nullptr;
    WithoutHost withoutHost = WithoutHost::Silent;
    bool msnMode = false;
    bool zylomMode = false;
    bool pqMode = false;

    bool jumpRequested = false;
    bool restartRequested = false;
    /// A session that begins from the menu is no restart.
    bool isInMenu = true;

    bool hostMute = false;
    bool gameMute = false;
    /// The master volume to go back to, while the link keeps the sound muted.
    std::optional<float> savedVolume;

    bool gamePaused = false;
    /// While the host keeps the game paused: when the pause began, by `HostPauseTicks`.
    std::optional<uint32_t> hostPauseStart;
    /// Whether the game's time stands for the host's pause, which began inside a session.
    bool hostPauseStandsTime = false;
    uint32_t pausedTotal = 0;

    bool sessionReadySent = false;
    bool inSession = false;
    /// Whether the host has begun a session since the game started.
    bool hostBegunSession = false;
    bool scoreSubmitted = false;
    /// Times the session, less its pauses.
    TClock clock;
    std::optional<uint32_t> lastBroadcast;
    int32_t breakCount = 0;
    int32_t level = 0;
    int32_t sublevel = 0;
    int32_t restartInterval = -1;

    // Each fault of the host's is logged the first time only, as a host that makes one tends to repeat it.
    bool loggedPacketSize = false;
    bool loggedUnknownCode = false;
    bool loggedIgnored = false;
    bool loggedHangUp = false;
};

PortalLink g_link;

/// Milliseconds that, unlike engine time, include the host's pauses.
uint32_t GetTicks()
{
    return TimeSource::Now() + PortalGetPausedTime();
}

/// The clock that times the current host pause. One that stands the game's time is timed by the wall, which
/// runs on through every pause.
uint32_t HostPauseTicks()
{
    return g_link.hostPauseStandsTime ? TimeSource::WallNow() : GetTicks();
}

int32_t GetSessionSeconds()
{
    return static_cast<int32_t>(g_link.clock.GetTime() / kMillisecondsPerSecond);
}

void PortalUpdateMute()
{
    TSoundManager* const sound = TSoundManager::Instance();
    const bool mute = g_link.hostMute || g_link.gameMute || g_link.gamePaused || PortalIsHostPaused() ||
                      (g_link.msnMode && !g_link.inSession);
    if (sound == nullptr || mute == PortalIsSoundMuted()) {
        return;
    }
    if (mute) {
        g_link.savedVolume = sound->GetGroupVolume(TSoundManager::kAllGroups);
        sound->SetVolume(0);
    } else if (const std::optional<float> volume = std::exchange(g_link.savedVolume, std::nullopt)) {
        sound->SetVolume(*volume);
    }
}

void PortalPause()
{
    if (PortalIsHostPaused()) {
        return;
    }
    // Once the host has begun a session the game stands while its host pauses it, as under the Pause key,
    // also after the command that ends a game. Before the first session the link waits for the host from the
    // game's first command, and the host waits for the game to be ready: the loading and the name entry must
    // go on meanwhile, so the time runs then, and is set back at the end of the pause.
    g_link.hostPauseStandsTime = g_link.inSession || g_link.hostBegunSession;
    g_link.hostPauseStart = HostPauseTicks();
    if (g_link.hostPauseStandsTime) {
        TimeSource::SetPaused(true, TimeSource::PauseReason::Host);
    }
    if (!g_link.gamePaused) {
        g_link.clock.Pause();
        TPlatform& platform = *TPlatform::Instance();
        platform.UseCustomCursor(false);
        platform.SetSystemCursor(SystemCursor::Arrow);
    }
}

void PortalResume()
{
    const std::optional<uint32_t> start = std::exchange(g_link.hostPauseStart, std::nullopt);
    if (!start) {
        return;
    }
    const uint32_t pause = HostPauseTicks() - *start;
    g_link.pausedTotal += pause;
    if (std::exchange(g_link.hostPauseStandsTime, false)) {
        TimeSource::SetPaused(false, TimeSource::PauseReason::Host);
    } else {
        TimeSource::Advance(-static_cast<int32_t>(pause));
    }
    if (!g_link.gamePaused) {
        g_link.clock.Resume();
        TPlatform& platform = *TPlatform::Instance();
        const TPoint hotSpot = platform.GetCursorHotSpot();
        platform.SetCursor(platform.GetCursorTexture(), hotSpot.x, hotSpot.y);
        platform.UseCustomCursor(true);
    }
}

void BeginSession()
{
    g_link.inSession = true;
    g_link.hostBegunSession = true;
    g_link.lastBroadcast.reset();
    g_link.gamePaused = false;
    PortalResume();
    g_link.clock.Reset();
    g_link.clock.Resume();
    g_link.breakCount = 0;
    if (!std::exchange(g_link.isInMenu, false)) {
        g_link.restartRequested = true;
    }
}

void LogIfHungUp(const HostSocket& host)
{
    if (!host.IsClosed() || std::exchange(g_link.loggedHangUp, true)) {
        return;
    }
    if (host.GetError() == 0) {
        Log("WARNING: The portal host has closed its end of the line: the game tells it nothing more, "
            "and plays on.");
    } else {
        Log("WARNING: The line to the portal host has failed (%s): the game tells it nothing more, "
            "and plays on.",
            std::system_category().message(host.GetError()));
    }
}

/// A text travels with its final NUL, and zeros fill its last message.
void PostText(HostSocket& host, std::string_view text)
{
    for (size_t sent = 0; sent <= text.size(); sent += sizeof(HostSocket::Message)) {
        HostSocket::Message message{};
        text.copy(message.data(), message.size(), sent);
        host.Post(message);
    }
    LogIfHungUp(host);
}

void PortalSendCommand(const TString& text, AfterSending after)
{
    if (g_link.pqMode) {
        g_link.inSession = true;
        return;
    }
    if (text.ByteLength() > kMaxCommandBytes) {
        Log("ERROR: A command is too long for the portal host: %s", text);
        return;
    }
    if (g_link.host != nullptr) {
        PostText(*g_link.host, text);
    } else if (g_link.withoutHost == WithoutHost::Log) {
        Log("To the portal host: %s", text);
    }
    if (after == AfterSending::Pause && !g_link.zylomMode) {
        PortalPause();
    }
    PortalUpdateMute();
}

void Send(std::string_view name, std::string_view payload, AfterSending after)
{
    PortalSendCommand(TString::Format("%s(\"%s\")", name, payload), after);
}

TString FormatScore(int32_t score, std::string_view moreFields = {})
{
    return TString::Format("<game><score>%d</score><time>%d</time>%s</game>", score, GetSessionSeconds(),
                           moreFields);
}

void AddHandler()
{
    RegisterGameStateHandler(std::make_shared<TMsnZylomHandler>());
}

} // namespace

void OpenPortalLink(const TString& commandLine, HostSocket* host, WithoutHost withoutHost)
{
    g_link.host = host;
    g_link.withoutHost = withoutHost;
    g_link.pqMode = commandLine.Contains("-pq=");
    if (commandLine.Contains("-msn")) {
        SelectMsnMode();
    }
    if (commandLine.Contains("-zylom")) {
        SelectZylomMode();
    }
    if (commandLine.Contains("-aol")) {
        SelectAolMode();
    }
}

void PollPortalHost()
{
    if (g_link.host == nullptr) {
        return;
    }
    const HostSocket::Arrivals arrivals = g_link.host->Poll();
    if (!arrivals.dropped.empty() && !std::exchange(g_link.loggedPacketSize, true)) {
        Log("WARNING: A packet of %d bytes from the portal host is dropped: each of its messages is one "
            "packet of %d bytes, a notification's code in the first 4 as a little-endian signed number. "
            "Later packets of another size are dropped unlogged.",
            arrivals.dropped.front(), sizeof(HostSocket::Message));
    }
    if (!arrivals.messages.empty() && !IsPortalLinkActive() && !std::exchange(g_link.loggedIgnored, true)) {
        Log("WARNING: The portal host's notifications are ignored: the game follows its host under -msn or "
            "-zylom only.");
    }
    for (const HostSocket::Message& message : arrivals.messages) {
        TBinaryReader reader(std::string_view(message.data(), message.size()));
        TGameState::Instance()->SetStateInt("windowmessage", reader.Read<int32_t>());
    }
    LogIfHungUp(*g_link.host);
}

void ClosePortalLink()
{
    if (g_link.hostPauseStandsTime) {
        TimeSource::SetPaused(false, TimeSource::PauseReason::Host);
    }
    g_link = {};
}

void SelectMsnMode()
{
    g_link.msnMode = true;
    AddHandler();
}

void SelectZylomMode()
{
    g_link.zylomMode = true;
    AddHandler();
}

void SelectAolMode()
{
    AddHandler();
}

bool IsMsnMode()
{
    return g_link.msnMode;
}

bool IsZylomMode()
{
    return g_link.zylomMode;
}

bool IsPortalLinkActive()
{
    return g_link.msnMode || g_link.zylomMode;
}

bool IsPqMode()
{
    return g_link.pqMode;
}

void PortalHostMessage(HostCode code)
{
    if (!IsPortalLinkActive()) {
        return;
    }
    if (code == HostCode::JumpToMenu) {
        g_link.jumpRequested = true;
    } else if (code == HostCode::Mute || code == HostCode::Unmute) {
        g_link.hostMute = code == HostCode::Mute;
    } else if (code == HostCode::Pause) {
        if (g_link.pqMode) {
            TPlatform::Instance()->GetDisplayWindow().ReleasePointer();
        }
        PortalPause();
    } else if (std::ranges::find(kResumeCodes, code) != kResumeCodes.end()) {
        PortalResume();
    } else if (code == HostCode::NewSession) {
        BeginSession();
    } else if (code == HostCode::Restart) {
        g_link.restartRequested = true;
    } else if (!std::exchange(g_link.loggedUnknownCode, true)) {
        Log("WARNING: The portal host sent the code %d, which the game does not know, and it is ignored. "
            "Later unknown codes are ignored unlogged.",
            static_cast<int32_t>(code));
    }
    PortalUpdateMute();
}

bool PortalConsumeJumpToMenu()
{
    if (!std::exchange(g_link.jumpRequested, false)) {
        return false;
    }
    g_link.isInMenu = true;
    g_link.inSession = false;
    PortalUpdateMute();
    return true;
}

bool PortalConsumeRestart()
{
    if (!std::exchange(g_link.restartRequested, false)) {
        return false;
    }
    g_link.inSession = true;
    PortalUpdateMute();
    return true;
}

bool PortalIsSoundMuted()
{
    return g_link.savedVolume.has_value();
}

bool PortalIsHostPaused()
{
    return g_link.hostPauseStart.has_value();
}

uint32_t PortalGetPausedTime()
{
    return g_link.pausedTotal;
}

void PortalSetLevel(int32_t level, int32_t sublevel)
{
    g_link.level = level;
    g_link.sublevel = sublevel;
}

void PortalSetGameMute(bool mute)
{
    if (IsPortalLinkActive()) {
        g_link.gameMute = mute;
        PortalUpdateMute();
    }
}

void PortalGamePause(bool paused)
{
    if (!IsPortalLinkActive() || std::exchange(g_link.gamePaused, paused) == paused) {
        return;
    }
    if (!PortalIsHostPaused()) {
        if (paused) {
            g_link.clock.Pause();
        } else {
            g_link.clock.Resume();
        }
        if (g_link.zylomMode) {
            Send("GamePause", paused ? "<data>true</data>" : "<data>false</data>", AfterSending::Pause);
        }
    }
    PortalUpdateMute();
}

void PortalLoadBroadcast(int32_t percent)
{
    if (g_link.msnMode && !g_link.sessionReadySent) {
        const TString payload = TString::Format("<data><percentcomplete>%d</percentcomplete></data>",
                                                std::clamp(percent, 0, kFullPercent));
        Send("LoadBroadcast", payload, AfterSending::Pause);
    }
}

void PortalSessionReady()
{
    if (IsPortalLinkActive() && !std::exchange(g_link.sessionReadySent, true)) {
        Send("SessionReady", "<data></data>", AfterSending::Pause);
    }
}

void PortalGameReady(const TString& mode)
{
    if (IsPortalLinkActive()) {
        Send("GameReady", TString::Format("<data><mode>%s</mode></data>", mode), AfterSending::Pause);
    }
}

void PortalScoreBroadcast(int32_t score)
{
    const bool isTooSoon = g_link.lastBroadcast && GetTicks() - *g_link.lastBroadcast < kBroadcastIntervalMs;
    if (IsPortalLinkActive() && g_link.inSession && !isTooSoon) {
        g_link.lastBroadcast = GetTicks();
        Send("ScoreBroadcast", FormatScore(score), AfterSending::CarryOn);
    }
}

void PortalGameBreak()
{
    if (IsPortalLinkActive()) {
        const TString payload =
            TString::Format("<data><breakpoint>%d</breakpoint></data>", ++g_link.breakCount);
        Send("GameBreak", payload, AfterSending::Pause);
    }
}

void PortalScoreSubmit(int32_t score)
{
    if (g_link.zylomMode) {
        const TString place =
            TString::Format("<level>%d</level><sublevel>%d</sublevel>", g_link.level, g_link.sublevel);
        Send("ScoreSubmit", FormatScore(score, place), AfterSending::CarryOn);
        g_link.scoreSubmitted = true;
    } else if (g_link.msnMode) {
        Send("ScoreSubmit", FormatScore(score), AfterSending::CarryOn);
    }
}

void PortalGameEnd()
{
    if (IsPortalLinkActive()) {
        g_link.inSession = false;
        Send("GameEnd", "<gamedata></gamedata>", AfterSending::Pause);
    }
}

void PortalSetComInterval(int32_t seconds)
{
    g_link.restartInterval = seconds;
}

bool PortalCanRestart()
{
    return g_link.restartInterval >= 0 && GetSessionSeconds() > g_link.restartInterval;
}

void PortalRestart()
{
    if (g_link.zylomMode && g_link.scoreSubmitted && PortalCanRestart()) {
        PortalSendCommand("Restart", AfterSending::CarryOn);
    }
}

} // namespace TF50
