#pragma once

#include "core/foundation/vec.h"

namespace TF50 {

/// A 4 × 4 matrix for row vectors: the translation is the fourth row, and A * B applies A first.
struct TMat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Maps the box to x and y in [-1, 1] and z in [0, 1].
    static TMat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

    constexpr float* operator[](int row) { return m[row]; }
    constexpr const float* operator[](int row) const { return m[row]; }
    constexpr bool operator==(const TMat4&) const = default;

    TMat4 operator*(const TMat4& other) const;
    [[nodiscard]] TMat4 Transpose() const;
    float Determinant() const;

    /// The identity when the matrix is singular.
    [[nodiscard]] TMat4 Inverse() const;

    TVec4 Transform(const TVec4& vector) const;

    /// A point, with w = 1 and no division.
    TVec3 Transform(const TVec3& point) const;

    /// M × p, for the matrices of 3D models, which keep their translation in the fourth column.
    constexpr TVec3 TransformColumn(const TVec3& p) const
    {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
};

} // namespace TF50
