#pragma once

#include "core/foundation/numeric.h"
#include "core/foundation/vec.h"

#include <cstdint>

namespace TF50 {

/// A position in whole pixels.
struct TPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr TPoint operator+(TPoint other) const { return {x + other.x, y + other.y}; }
    constexpr TPoint operator-(TPoint other) const { return {x - other.x, y - other.y}; }
    constexpr TPoint& operator+=(TPoint other) { return *this = *this + other; }
    constexpr TPoint& operator-=(TPoint other) { return *this = *this - other; }
    constexpr bool operator==(const TPoint&) const = default;
};

constexpr TVec2 ToVec2(TPoint point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Truncates toward zero.
constexpr TPoint ToPoint(TVec2 vector)
{
    return {Truncate(vector.x), Truncate(vector.y)};
}

/// A rectangle of whole pixels. The right and bottom edges lie just outside it.
struct TRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static constexpr TRect FromSize(TPoint topLeft, int32_t width, int32_t height)
    {
        return {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height};
    }

    constexpr bool operator==(const TRect&) const = default;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr TPoint Centre() const { return {left + Width() / 2, top + Height() / 2}; }

    constexpr bool Contains(TPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    bool Overlaps(const TRect& other) const { return !Intersect(other).IsEmpty(); }

    /// The common area. For rectangles that lie apart it is empty, with edges that may be crossed.
    [[nodiscard]] TRect Intersect(const TRect& other) const;
    [[nodiscard]] TRect Union(const TRect& other) const;

    [[nodiscard]] constexpr TRect Offset(TPoint by) const
    {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    [[nodiscard]] constexpr TRect Unoffset(TPoint by) const { return Offset({-by.x, -by.y}); }
};

} // namespace TF50
