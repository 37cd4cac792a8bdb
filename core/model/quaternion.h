#pragma once

#include "core/foundation/mat4.h"

/// Quaternions are TVec4 values with the scalar part in w. Against the column-vector matrices of 3D models,
/// the two conversions use the conjugate of the textbook quaternion; stored model files depend on that.
namespace TF50 {

/// Does not normalise first. The zero quaternion gives the identity.
TMat4 QuatToMatrix(const TVec4& quaternion);

/// The rotation of a matrix, without its translation and scale.
TVec4 QuatFromMatrix(const TMat4& matrix);

/// Turns from one rotation to the other, the shorter way round.
TVec4 Slerp(const TVec4& from, const TVec4& to, float fraction);

} // namespace TF50
