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

} // namespace

void Restart(Mode mode, uint32_t startMs)
{
    g_manual = mode == Mode::Manual;
    g_offset = g_manual ? startMs : startMs - SystemTime();
}

uint32_t Now()
{
    return g_manual ? g_offset.load() : g_offset + SystemTime();
}

void Advance(int32_t milliseconds)
{
    g_offset += static_cast<uint32_t>(milliseconds);
}

void Sleep(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace TF50::TimeSource
