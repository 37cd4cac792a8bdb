#include "core/model/bonetransform.h"

#include "core/model/matrixcolumns.h"
#include "core/model/quaternion.h"

namespace TF50 {

TBoneTransform TBoneTransform::FromMatrix(TMat4 matrix)
{
    const auto takeScale = [&](int column) {
        const TVec3 axis = GetColumn(matrix, column);
        SetColumn(matrix, column, axis.Normalized());
        return axis.Length();
    };
    const TVec3 scale{takeScale(0), takeScale(1), takeScale(2)};
    return {QuatFromMatrix(matrix).Normalize(), GetColumn(matrix, kTranslationColumn), scale};
}

TMat4 TBoneTransform::ToMatrix() const
{
    TMat4 matrix = QuatToMatrix(rotation);
    ScaleColumn(matrix, 0, scale.x);
    ScaleColumn(matrix, 1, scale.y);
    ScaleColumn(matrix, 2, scale.z);
    SetColumn(matrix, kTranslationColumn, translation);
    return matrix;
}

} // namespace TF50
