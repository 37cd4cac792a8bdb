#include "framework/display/geometry.h"

#include <algorithm>
#include <cmath>

namespace ZKT::Core {
namespace {

// Both angles are 0 for an upright transform, and equal for one without skew.
float XAxisAngle(const TMat3& matrix)
{
    return std::atan2(matrix[0][1], matrix[0][0]);
}

float YAxisAngle(const TMat3& matrix)
{
    return std::atan2(-matrix[1][0], matrix[1][1]);
}

void SetXAxis(TMat3& matrix, float angle, float length)
{
    matrix[0][0] = std::cos(angle) * length;
    matrix[0][1] = std::sin(angle) * length;
}

void SetYAxis(TMat3& matrix, float angle, float length)
{
    matrix[1][0] = -std::sin(angle) * length;
    matrix[1][1] = std::cos(angle) * length;
}

void ScaleRow(TMat3& matrix, int row, float factor)
{
    matrix[row][0] *= factor;
    matrix[row][1] *= factor;
}

} // namespace

TRect TransformedBounds(const TMat3& matrix, TVec2 a, TVec2 b, TVec2 c, TVec2 d)
{
    for (TVec2* const corner : {&a, &b, &c, &d}) {
        *corner = matrix.Transform(*corner);
    }
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {Truncate(left), Truncate(top), Truncate(right), Truncate(bottom)};
}

TRect TransformedBounds(const TMat3& matrix, TVec2 topLeft, TVec2 size)
{
    const TVec2 bottomRight = topLeft + size;
    return TransformedBounds(matrix, topLeft, {bottomRight.x, topLeft.y}, bottomRight,
                             {topLeft.x, bottomRight.y});
}

TRect MergeBounds(const TRect& a, const TRect& b)
{
    if (b.IsEmpty()) {
        return a.IsEmpty() ? TRect() : a;
    }
    return a.IsEmpty() ? b : a.Union(b);
}

TVec2 GetMatrixScale(const TMat3& matrix)
{
    return {matrix.GetScaleX(), matrix.GetScaleY()};
}

void SetMatrixScale(TMat3& matrix, TVec2 scale)
{
    const TVec2 old = GetMatrixScale(matrix);
    if (old.x != 0) {
        ScaleRow(matrix, 0, scale.x / old.x);
    } else {
        SetXAxis(matrix, XAxisAngle(matrix), scale.x);
    }
    if (old.y != 0) {
        ScaleRow(matrix, 1, scale.y / old.y);
    } else {
        SetYAxis(matrix, YAxisAngle(matrix), scale.y);
    }
}

float GetMatrixRotation(const TMat3& matrix)
{
    return ToDegrees(XAxisAngle(matrix));
}

void SetMatrixRotation(TMat3& matrix, float degrees)
{
    const float angle = ToRadians(degrees);
    SetYAxis(matrix, YAxisAngle(matrix) + angle - XAxisAngle(matrix), matrix.GetScaleY());
    SetXAxis(matrix, angle, matrix.GetScaleX());
}

void SkewMatrix(TMat3& matrix, float skewX, float skewY)
{
    // An axis that does not turn keeps its exact entries.
    if (skewX != 0) {
        SetYAxis(matrix, YAxisAngle(matrix) + ToRadians(skewX), matrix.GetScaleY());
    }
    if (skewY != 0) {
        SetXAxis(matrix, XAxisAngle(matrix) + ToRadians(skewY), matrix.GetScaleX());
    }
}

} // namespace ZKT::Core
