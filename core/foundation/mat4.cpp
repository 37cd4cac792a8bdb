#include "core/foundation/mat4.h"

namespace TF50 {

namespace {

constexpr int kSize = 4;

float Cofactor(const TMat4& matrix, int row, int column)
{
    const auto keptRow = [&](int index) {
        const float* values = matrix[index < row ? index : index + 1];
        return TVec3{values[column > 0 ? 0 : 1], values[column > 1 ? 1 : 2], values[column > 2 ? 2 : 3]};
    };
    const float minor = keptRow(0).Dot(keptRow(1).Cross(keptRow(2)));
    return (row + column) % 2 == 0 ? minor : -minor;
}

} // namespace

TMat4 TMat4::Ortho(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    TMat4 result;
    result[0][0] = 2.0f / (right - left);
    result[1][1] = 2.0f / (top - bottom);
    result[2][2] = 1.0f / (farZ - nearZ);
    result[3][0] = (left + right) / (left - right);
    result[3][1] = (top + bottom) / (bottom - top);
    result[3][2] = nearZ / (nearZ - farZ);
    return result;
}

TMat4 TMat4::operator*(const TMat4& other) const
{
    TMat4 result;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            result.m[row][column] = m[row][0] * other.m[0][column] + m[row][1] * other.m[1][column] +
                                    m[row][2] * other.m[2][column] + m[row][3] * other.m[3][column];
        }
    }
    return result;
}

TMat4 TMat4::Transpose() const
{
    TMat4 result;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            result.m[row][column] = m[column][row];
        }
    }
    return result;
}

float TMat4::Determinant() const
{
    float sum = 0.0f;
    for (int column = 0; column < kSize; ++column) {
        sum += m[0][column] * Cofactor(*this, 0, column);
    }
    return sum;
}

TMat4 TMat4::Inverse() const
{
    TMat4 result;
    const float determinant = Determinant();
    if (determinant == 0.0f) {
        return result;
    }
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            result.m[column][row] = Cofactor(*this, row, column) / determinant;
        }
    }
    return result;
}

TVec4 TMat4::Transform(const TVec4& vector) const
{
    const auto along = [&](int column) {
        return vector.Dot({m[0][column], m[1][column], m[2][column], m[3][column]});
    };
    return {along(0), along(1), along(2), along(3)};
}

TVec3 TMat4::Transform(const TVec3& point) const
{
    const TVec4 result = Transform(TVec4{point.x, point.y, point.z, 1.0f});
    return {result.x, result.y, result.z};
}

} // namespace TF50
