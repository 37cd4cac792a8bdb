#include "core/platform/timesource.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace TF50::TimeSource {
namespace {

uint32_t SystemTime()
{
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

std::atomic<bool> g_manual = false;
/// The time itself when it is stepped by hand, else its distance from the system's time.
std::atomic<uint32_t> g_offset = 0u - SystemTime();
/// How far the game's time lags behind the wall's: the length of the pauses so far.
std::atomic<uint32_t> g_pausedTotal = 0;
/// Other threads read these without a lock: the time where the game stands is stored before the flag that
/// says it stands, and the new lag before the flag that says it runs again.
std::atomic<bool> g_paused = false;
std::atomic<uint32_t> g_standsAt = 0;
/// The reasons that hold the time, as bits of `PauseReason`.
std::atomic<uint8_t> g_reasons = 0;

} // namespace

void Restart(Mode mode, uint32_t startMs)
{
    g_paused = false;
    g_reasons = 0;
    g_pausedTotal = 0;
    g_manual = mode == Mode::Manual;
    g_offset = g_manual ? startMs : startMs - SystemTime();
}

uint32_t Now()
{
    return g_paused ? g_standsAt.load() : WallNow() - g_pausedTotal;
}

uint32_t WallNow()
{
    return g_manual ? g_offset.load() : g_offset + SystemTime();
}

void Advance(int32_t milliseconds)
{
    g_offset += static_cast<uint32_t>(milliseconds);
}

void SetPaused(bool paused, PauseReason reason)
{
    const auto bit = static_cast<uint8_t>(reason);
    g_reasons = static_cast<uint8_t>(paused ? g_reasons | bit : g_reasons & ~bit);
    if ((g_reasons != 0) == g_paused) {
        return;
    }
    if (g_reasons != 0) {
        g_standsAt = Now();
        g_paused = true;
    } else {
        g_pausedTotal = WallNow() - g_standsAt;
        g_paused = false;
    }
}

bool IsPaused()
{
    return g_paused;
}

bool IsPaused(PauseReason reason)
{
    return (g_reasons & static_cast<uint8_t>(reason)) != 0;
}

void Sleep(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace TF50::TimeSource
