#pragma once

#include <cstdint>

namespace ZKT::Nuvra {

inline constexpr uint32_t kMsPerSecond = 1000;
inline constexpr uint32_t kSecondsPerMinute = 60;
inline constexpr uint32_t kMinutesPerHour = 60;

/// A count-down shows 0 only when the time is really up.
constexpr uint32_t SecondsRoundedUp(uint32_t milliseconds)
{
    return milliseconds / kMsPerSecond + (milliseconds % kMsPerSecond != 0 ? 1 : 0);
}

} // namespace ZKT::Nuvra
