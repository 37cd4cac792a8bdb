#pragma once

#include <cstdint>
#include <limits>

namespace TF50 {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float ToRadians(float degrees)
{
    return degrees * kPi / 180.0f;
}

constexpr float ToDegrees(float radians)
{
    return radians * 180.0f / kPi;
}

/// Truncates toward zero like a cast, but is defined for every value: NaN gives 0, and what is out of range
/// gives the nearest limit. Use it for any number that came from a script or a file.
template <class Integer = int32_t>
constexpr Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value != value) {
        return 0;
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return static_cast<Integer>(value);
}

} // namespace TF50
