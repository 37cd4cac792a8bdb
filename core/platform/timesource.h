#pragma once

#include <cstdint>

/// The one source of time. It follows the system's steady clock, or stands still so that a test or a fixed
/// frame time can step it by hand. Any thread may read it.
namespace TF50::TimeSource {

enum class Mode { RealTime, Manual };

/// Starts counting again from `startMs`.
void Restart(Mode mode, uint32_t startMs = 0);

/// Milliseconds; wraps around, so compare times by their difference.
uint32_t Now();

/// Moves the time forwards, or backwards for a negative amount, in either mode.
void Advance(int32_t milliseconds);

/// Blocks the calling thread for real time, in either mode.
void Sleep(uint32_t milliseconds);

} // namespace TF50::TimeSource
