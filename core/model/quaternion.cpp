#include "core/model/quaternion.h"

#include "core/model/matrixcolumns.h"

#include <algorithm>
#include <cmath>

namespace TF50 {
namespace {

constexpr float kDeterminantTolerance = 0.01f;

/// From this cosine on, the sine is too small to divide by.
constexpr float kNearlyParallel = 0.99f;

void Orthonormalize(TMat4& matrix)
{
    const TVec3 first = TVec3{matrix[0][0], matrix[0][1], matrix[0][2]}.Normalized();
    const TVec3 third = first.Cross({matrix[1][0], matrix[1][1], matrix[1][2]}).Normalized();
    const TVec3 rows[] = {first, third.Cross(first), third};
    for (int row = 0; row < 3; ++row) {
        matrix[row][0] = rows[row].x;
        matrix[row][1] = rows[row].y;
        matrix[row][2] = rows[row].z;
    }
}

/// Solves for the largest component first, which keeps the divisor away from zero.
TVec4 QuatFromRotation(const TMat4& m)
{
    const float trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0) {
        const float s = 2 * std::sqrt(trace + 1);
        return {(m[1][2] - m[2][1]) / s, (m[2][0] - m[0][2]) / s, (m[0][1] - m[1][0]) / s, s / 4};
    }
    if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const float s = 2 * std::sqrt(1 + m[0][0] - m[1][1] - m[2][2]);
        return {s / 4, (m[1][0] + m[0][1]) / s, (m[2][0] + m[0][2]) / s, (m[1][2] - m[2][1]) / s};
    }
    if (m[1][1] > m[2][2]) {
        const float s = 2 * std::sqrt(1 + m[1][1] - m[0][0] - m[2][2]);
        return {(m[1][0] + m[0][1]) / s, s / 4, (m[2][1] + m[1][2]) / s, (m[2][0] - m[0][2]) / s};
    }
    const float s = 2 * std::sqrt(1 + m[2][2] - m[0][0] - m[1][1]);
    return {(m[2][0] + m[0][2]) / s, (m[2][1] + m[1][2]) / s, s / 4, (m[0][1] - m[1][0]) / s};
}

} // namespace

TMat4 QuatToMatrix(const TVec4& quaternion)
{
    const auto [x, y, z, w] = quaternion;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0},
             {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0},
             {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0},
             {0, 0, 0, 1}}};
}

TVec4 QuatFromMatrix(const TMat4& matrix)
{
    TMat4 rotation = matrix;
    SetColumn(rotation, kTranslationColumn, {});
    if (std::abs(rotation.Determinant() - 1) > kDeterminantTolerance) {
        Orthonormalize(rotation);
    }
    return QuatFromRotation(rotation);
}

TVec4 Slerp(const TVec4& from, const TVec4& to, float fraction)
{
    const float dot = std::clamp(from.Dot(to), -1.0f, 1.0f);
    const TVec4 target = dot < 0 ? -to : to;
    const float cosine = std::abs(dot);
    if (cosine >= kNearlyParallel) {
        return Lerp(from, target, fraction).Normalize();
    }
    const float angle = std::acos(cosine);
    return (from * std::sin((1 - fraction) * angle) + target * std::sin(fraction * angle)) / std::sin(angle);
}

} // namespace TF50
