#pragma once

#include "core/foundation/mat3.h"
#include "core/foundation/rect.h"
#include "core/foundation/vec.h"
#include "framework/object.h"

namespace ZKT::Core {

/// The integer rectangle around four transformed points, each edge truncated toward zero.
TRect TransformedBounds(const TMat3& matrix, TVec2 a, TVec2 b, TVec2 c, TVec2 d);
/// The same for the corners of an upright box.
TRect TransformedBounds(const TMat3& matrix, TVec2 topLeft, TVec2 size);

/// The rectangle around both; one without area does not count.
TRect MergeBounds(const TRect& a, const TRect& b);

/// The lengths of a transform's two axes.
TVec2 GetMatrixScale(const TMat3& matrix);
/// Gives the axes these lengths and keeps their directions; a negative length mirrors its axis.
void SetMatrixScale(TMat3& matrix, TVec2 scale);
/// The angle of the x axis, in degrees.
float GetMatrixRotation(const TMat3& matrix);
/// Turns both axes until the x axis has this angle, so scale and skew survive.
void SetMatrixRotation(TMat3& matrix, float degrees);
/// Turns the y axis by `skewX` degrees and the x axis by `skewY`.
void SkewMatrix(TMat3& matrix, float skewX, float skewY);

} // namespace ZKT::Core
