#pragma once

#include "core/foundation/vec.h"

namespace TF50 {

/// A 2D affine transform for row vectors: a point maps as p × M, the translation is the third row, and
/// A * B applies A first.
struct TMat3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    constexpr TMat3() = default;
    constexpr TMat3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                    float m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}
    {
    }

    static constexpr TMat3 Translation(TVec2 by) { return {1, 0, 0, 0, 1, 0, by.x, by.y, 1}; }
    static constexpr TMat3 Scaling(float x, float y) { return {x, 0, 0, 0, y, 0, 0, 0, 1}; }
    static TMat3 Rotation(float radians);

    constexpr float* operator[](int row) { return m[row]; }
    constexpr const float* operator[](int row) const { return m[row]; }
    constexpr bool operator==(const TMat3&) const = default;

    constexpr TMat3 operator*(const TMat3& other) const
    {
        const auto at = [&](int row, int column) {
            return m[row][0] * other.m[0][column] + m[row][1] * other.m[1][column] +
                   m[row][2] * other.m[2][column];
        };
        return {at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2)};
    }

    /// The product of the 2 × 2 parts alone, with this matrix's translation.
    [[nodiscard]] TMat3 MultiplyLinear(const TMat3& other) const;

    constexpr TVec2 Transform(TVec2 point) const
    {
        return {point.x * m[0][0] + point.y * m[1][0] + m[2][0],
                point.x * m[0][1] + point.y * m[1][1] + m[2][1]};
    }

    constexpr TVec2 GetTranslation() const { return {m[2][0], m[2][1]}; }
    constexpr void SetTranslation(TVec2 position)
    {
        m[2][0] = position.x;
        m[2][1] = position.y;
    }

    /// Scale and Rotate come after what the matrix already does, and leave its translation alone.
    TMat3& Scale(float x, float y);
    TMat3& Rotate(float radians);

    /// Replaces the rotation and keeps scale and translation.
    void SetRotation(float radians);

    float GetScaleX() const { return TVec2{m[0][0], m[0][1]}.Length(); }
    float GetScaleY() const { return TVec2{m[1][0], m[1][1]}.Length(); }
    constexpr float Determinant() const { return m[0][0] * m[1][1] - m[0][1] * m[1][0]; }
};

/// A singular matrix gives elements that are not finite; the points it maps then lie inside nothing.
TMat3 InvertAffineMatrix(const TMat3& matrix);

} // namespace TF50
