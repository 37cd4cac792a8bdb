#pragma once

#include <cstdint>

/// The one source of time. It follows the system's steady clock, or stands still so that a test or a fixed
/// frame time can step it by hand. Any thread may read it.
///
/// The player can pause the game's time, and so can a host that runs the game in its window: `Now` then
/// stands still, and runs on from where it stood once every pause has ended. `WallNow` runs on through such a
/// pause, for what keeps pace with the world outside the game.
namespace TF50::TimeSource {

enum class Mode { RealTime, Manual };

/// Who stopped the time. Each ends only its own pause.
enum class PauseReason : uint8_t { Player = 1, Host = 2 };

/// Starts counting again from `startMs`, with the time running.
void Restart(Mode mode, uint32_t startMs = 0);

/// The game's milliseconds; wraps around, so compare times by their difference.
uint32_t Now();

/// Milliseconds that run on while the game's time is paused: for the sound output and its fades, and for
/// the rate of frames. They differ from `Now` by the pauses.
uint32_t WallNow();

/// Moves the time forwards, or backwards for a negative amount, in either mode. While the game's time is
/// paused, only `WallNow` moves.
void Advance(int32_t milliseconds);

/// Stops the game's time for that reason, or ends that reason's pause: the time runs on from where it stood
/// once no reason holds it.
void SetPaused(bool paused, PauseReason reason = PauseReason::Player);
/// Whether the time stands, for any reason.
bool IsPaused();
bool IsPaused(PauseReason reason);

/// Blocks the calling thread for real time, in either mode.
void Sleep(uint32_t milliseconds);

} // namespace TF50::TimeSource
