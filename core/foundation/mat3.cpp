#include "core/foundation/mat3.h"

#include <cmath>

namespace TF50 {

TMat3 TMat3::Rotation(float radians)
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

TMat3 TMat3::MultiplyLinear(const TMat3& other) const
{
    TMat3 result = *this;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            result.m[row][column] = m[row][0] * other.m[0][column] + m[row][1] * other.m[1][column];
        }
    }
    return result;
}

TMat3& TMat3::Scale(float x, float y)
{
    return *this = MultiplyLinear(Scaling(x, y));
}

TMat3& TMat3::Rotate(float radians)
{
    return *this = MultiplyLinear(Rotation(radians));
}

void TMat3::SetRotation(float radians)
{
    const TVec2 translation = GetTranslation();
    *this = Scaling(GetScaleX(), GetScaleY()).Rotate(radians);
    SetTranslation(translation);
}

TMat3 InvertAffineMatrix(const TMat3& matrix)
{
    const float determinant = matrix.Determinant();
    TMat3 inverse;
    inverse[0][0] = matrix[1][1] / determinant;
    inverse[0][1] = -matrix[0][1] / determinant;
    inverse[1][0] = -matrix[1][0] / determinant;
    inverse[1][1] = matrix[0][0] / determinant;
    inverse.SetTranslation(-inverse.Transform(matrix.GetTranslation()));
    return inverse;
}

} // namespace TF50
