#pragma once

#include "core/foundation/numeric.h"

#include <cstdint>

namespace TF50 {

/// A colour with channels from 0 to 1; opaque white by default.
struct TColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr TColor FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    constexpr void SetBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
    {
        *this = FromBytes(red, green, blue, alpha);
    }

    constexpr TColor operator*(const TColor& by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
    constexpr bool operator==(const TColor&) const = default;
};

/// A colour packed as 0xAARRGGBB, which is blue, green, red, alpha in memory.
struct TColor32 {
    uint32_t value = 0;

    constexpr TColor32() = default;
    constexpr explicit TColor32(uint32_t packed) : value(packed) {}
    constexpr TColor32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : value(uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue)
    {
    }

    /// Truncates each channel, after clamping it to its range.
    constexpr explicit TColor32(const TColor& color)
        : TColor32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a))
    {
    }

    constexpr bool operator==(const TColor32&) const = default;

    constexpr uint8_t GetAlpha() const { return static_cast<uint8_t>(value >> 24); }
    constexpr uint8_t GetRed() const { return static_cast<uint8_t>(value >> 16); }
    constexpr uint8_t GetGreen() const { return static_cast<uint8_t>(value >> 8); }
    constexpr uint8_t GetBlue() const { return static_cast<uint8_t>(value); }
    constexpr void SetAlpha(uint8_t alpha) { value = (value & 0x00FFFFFF) | uint32_t{alpha} << 24; }
    constexpr TColor ToColor() const
    {
        return TColor::FromBytes(GetRed(), GetGreen(), GetBlue(), GetAlpha());
    }

private:
    static constexpr uint8_t ToByte(float channel) { return Truncate<uint8_t>(channel * 255.0f); }
};

/// All four arguments run from 0 to 1.
TColor HslToRgb(float hue, float saturation, float lightness, float alpha);

} // namespace TF50
