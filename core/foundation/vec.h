#pragma once

namespace TF50 {

/// A point or direction in the plane.
struct TVec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr TVec2 operator+(TVec2 other) const { return {x + other.x, y + other.y}; }
    constexpr TVec2 operator-(TVec2 other) const { return {x - other.x, y - other.y}; }
    constexpr TVec2 operator-() const { return {-x, -y}; }
    constexpr TVec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr TVec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr TVec2& operator+=(TVec2 other) { return *this = *this + other; }
    constexpr TVec2& operator-=(TVec2 other) { return *this = *this - other; }
    constexpr TVec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr TVec2& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const TVec2&) const = default;

    constexpr float Dot(TVec2 other) const { return x * other.x + y * other.y; }
    constexpr float LengthSquared() const { return Dot(*this); }
    float Length() const;

    /// Scales to length 1. A zero vector stays zero, here and in the larger vectors.
    TVec2& Normalize();
    [[nodiscard]] TVec2 Normalized() const { return TVec2(*this).Normalize(); }
};

struct TVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr TVec3 operator+(const TVec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr TVec3 operator-(const TVec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr TVec3 operator-() const { return {-x, -y, -z}; }
    constexpr TVec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr TVec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr TVec3& operator+=(const TVec3& other) { return *this = *this + other; }
    constexpr TVec3& operator-=(const TVec3& other) { return *this = *this - other; }
    constexpr TVec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr TVec3& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const TVec3&) const = default;

    constexpr float Dot(const TVec3& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr TVec3 Cross(const TVec3& other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    float Length() const;
    TVec3& Normalize();
    [[nodiscard]] TVec3 Normalized() const { return TVec3(*this).Normalize(); }
};

struct TVec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr TVec4 operator+(const TVec4& v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr TVec4 operator-(const TVec4& v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr TVec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr TVec4 operator*(float f) const { return {x * f, y * f, z * f, w * f}; }
    constexpr TVec4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
    constexpr TVec4& operator+=(const TVec4& other) { return *this = *this + other; }
    constexpr TVec4& operator-=(const TVec4& other) { return *this = *this - other; }
    constexpr TVec4& operator*=(float factor) { return *this = *this * factor; }
    constexpr TVec4& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const TVec4&) const = default;

    constexpr float Dot(const TVec4& v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }
    float Length() const;
    TVec4& Normalize();
};

constexpr TVec2 operator*(float factor, TVec2 vector)
{
    return vector * factor;
}

constexpr TVec3 operator*(float factor, const TVec3& vector)
{
    return vector * factor;
}

inline float Distance(TVec2 from, TVec2 to)
{
    return (to - from).Length();
}

/// `from` at 0 and `to` at 1, for numbers and vectors alike.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction)
{
    return from + (to - from) * fraction;
}

} // namespace TF50
