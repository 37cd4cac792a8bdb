#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>

/// The link to a game portal's host program, one for the process: the game reports its progress in text
/// commands, and the host pauses, mutes and restarts it with numbered notifications. `TMsnZylomHandler`
/// drives it from the game state. Outside MSN and Zylom mode nothing is sent and nothing obeyed. Main thread
/// only.
namespace TF50 {

class HostSocket;

/// What the host sends in the first four bytes of a message. 6, 9 and 10 also resume.
enum class HostCode : int32_t {
    JumpToMenu = 1,
    Mute = 2,
    Unmute = 3,
    Pause = 4,
    Resume = 5,
    NewSession = 7,
    Restart = 8,
};

// The engine's side.

/// Where the commands go when there is no host: nowhere, or, so that an author can see what a host would be
/// told, to the log.
enum class WithoutHost { Silent, Log };

/// Selects the modes that the switches ask for. `host` may be null, and must live until the link is closed.
void OpenPortalLink(const TString& commandLine, HostSocket* host,
                    WithoutHost withoutHost = WithoutHost::Silent);
/// Sets the game-state key "windowmessage" to each code that the host has sent.
void PollPortalHost();
/// Forgets the modes and everything else.
void ClosePortalLink();

/// Each of these adds a portal handler to the game state's chain.
void SelectMsnMode();
void SelectZylomMode();
void SelectAolMode();

bool IsMsnMode();
bool IsZylomMode();
/// Either of the two.
bool IsPortalLinkActive();
/// "-pq=": MSN mode under a host that wants no commands.
bool IsPqMode();

// What the host asks for.

void PortalHostMessage(HostCode code);
/// Each request is reported once.
bool PortalConsumeJumpToMenu();
bool PortalConsumeRestart();
bool PortalIsSoundMuted();
bool PortalIsHostPaused();
/// The milliseconds of all finished host pauses. Engine time steps back by each pause as it ends.
uint32_t PortalGetPausedTime();

// What the game reports. In MSN mode the commands that await the host's answer also pause the game.

void PortalSetLevel(int32_t level, int32_t sublevel);
void PortalSetGameMute(bool mute);
void PortalGamePause(bool paused);
/// MSN mode only, and only until the session is ready.
void PortalLoadBroadcast(int32_t percent);
/// Sent once.
void PortalSessionReady();
void PortalGameReady(const TString& mode);
/// Sent during a session, at most every five seconds.
void PortalScoreBroadcast(int32_t score);
void PortalGameBreak();
void PortalScoreSubmit(int32_t score);
void PortalGameEnd();

/// The seconds of a session after which the game may ask for a restart; negative for never.
void PortalSetComInterval(int32_t seconds);
bool PortalCanRestart();
/// Zylom mode only, and only once a score has been submitted.
void PortalRestart();

} // namespace TF50
