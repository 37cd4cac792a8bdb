#pragma once

#include "core/foundation/mat4.h"

/// The matrices of bones and skins are for column vectors: their first three columns are the axes, the fourth
/// is the translation, and A * B applies B first. The renderer takes them transposed.
namespace TF50 {

inline constexpr int kTranslationColumn = 3;

constexpr TVec3 GetColumn(const TMat4& matrix, int column)
{
    return {matrix[0][column], matrix[1][column], matrix[2][column]};
}

constexpr void SetColumn(TMat4& matrix, int column, const TVec3& value)
{
    matrix[0][column] = value.x;
    matrix[1][column] = value.y;
    matrix[2][column] = value.z;
}

constexpr void ScaleColumn(TMat4& matrix, int column, float factor)
{
    SetColumn(matrix, column, GetColumn(matrix, column) * factor);
}

} // namespace TF50
