#pragma once

#include "core/foundation/vec.h"

#include <span>
#include <vector>

namespace ZKT::Core::Tweening {

/// The real roots of a t³ + b t² + c t + d. A negligible leading term counts as 0.
std::vector<double> SolveCubic(double a, double b, double c, double d);
/// The real roots of a t² + b t + c. A negligible leading term counts as 0.
std::vector<double> SolveQuadratic(double a, double b, double c);

/// One cubic Bezier segment, read as the graph of a function of x.
struct CurveSegment {
    TF50::TVec2 p0;
    TF50::TVec2 p1;
    TF50::TVec2 p2;
    TF50::TVec2 p3;

    TF50::TVec2 PointAt(float t) const;
    /// Beyond the segment's ends it is level.
    float YAtX(float x) const;
};

/// The y at an x of a chain of segments that share their ends. A chain that is not 3k + 1 points long has no
/// such segments, and counts as the straight line from its first point, at x = 0, to its last, at x = 1.
float EvaluateCurve(float x, std::span<const TF50::TVec2> chain);

} // namespace ZKT::Core::Tweening
