#pragma once

#include "core/foundation/mat4.h"

namespace TF50 {

/// Where a bone is relative to its parent, in the parts that can be interpolated and blended.
struct TBoneTransform {
    TVec4 rotation{0, 0, 0, 1};
    TVec3 translation{};
    TVec3 scale{1, 1, 1};

    /// Takes a column-vector matrix apart.
    static TBoneTransform FromMatrix(TMat4 matrix);

    /// The column-vector matrix that scales, then rotates, then translates.
    TMat4 ToMatrix() const;

    bool operator==(const TBoneTransform&) const = default;
};

} // namespace TF50
