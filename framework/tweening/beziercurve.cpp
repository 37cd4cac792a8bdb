#include "framework/tweening/beziercurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZKT::Core::Tweening {

namespace {

using TF50::Lerp;
using TF50::TVec2;

constexpr std::size_t kPointsPerSegment = 3;

/// Control points are floats, so a term that should cancel leaves about this much of its neighbours.
constexpr double kRoundingNoise = 1e-6;

bool IsNegligible(double term, double next, double afterNext)
{
    return std::abs(term) <= kRoundingNoise * std::max(std::abs(next), std::abs(afterNext));
}

/// The roots of t³ + b t² + c t + d.
std::vector<double> SolveMonicCubic(double b, double c, double d)
{
    const double q = (b * b - 3.0 * c) / 9.0;
    const double r = (2.0 * b * b * b - 9.0 * b * c + 27.0 * d) / 54.0;
    const double discriminant = q * q * q - r * r;
    const double centre = -b / 3.0;
    if (discriminant < 0.0) {
        const double term = std::cbrt(std::abs(r) + std::sqrt(-discriminant));
        return {centre - std::copysign(1.0, r) * (term + q / term)};
    }
    if (q == 0.0) {
        return {centre};
    }

    const double angle = std::acos(std::clamp(r / std::sqrt(q * q * q), -1.0, 1.0));
    const auto root = [&](int turns) {
        return centre - 2.0 * std::sqrt(q) * std::cos((angle + 2.0 * std::numbers::pi * turns) / 3.0);
    };
    return {root(0), root(1), root(2)};
}

CurveSegment SegmentAt(std::span<const TVec2> chain, std::size_t start)
{
    return {chain[start], chain[start + 1], chain[start + 2], chain[start + 3]};
}

} // namespace

std::vector<double> SolveCubic(double a, double b, double c, double d)
{
    return IsNegligible(a, b, c) ? SolveQuadratic(b, c, d) : SolveMonicCubic(b / a, c / a, d / a);
}

std::vector<double> SolveQuadratic(double a, double b, double c)
{
    if (IsNegligible(a, b, 0.0)) {
        return b == 0.0 ? std::vector<double>() : std::vector{-c / b};
    }
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0) {
        return {};
    }
    const double middle = -b / (2.0 * a);
    const double spread = std::sqrt(discriminant) / (2.0 * a);
    return discriminant == 0.0 ? std::vector{middle} : std::vector{middle - spread, middle + spread};
}

TVec2 CurveSegment::PointAt(float t) const
{
    const TVec2 middle = Lerp(p1, p2, t);
    return Lerp(Lerp(Lerp(p0, p1, t), middle, t), Lerp(middle, Lerp(p2, p3, t), t), t);
}

float CurveSegment::YAtX(float x) const
{
    const bool runsRight = p3.x > p0.x;
    if (runsRight ? x <= p0.x : x >= p0.x) {
        return p0.y;
    }
    if (runsRight ? x >= p3.x : x <= p3.x) {
        return p3.y;
    }

    const double x0 = p0.x;
    const double x1 = p1.x;
    const double x2 = p2.x;
    const double x3 = p3.x;
    const auto roots =
        SolveCubic(x3 - x0 + 3.0 * (x1 - x2), 3.0 * (x0 - 2.0 * x1 + x2), 3.0 * (x1 - x0), x0 - x);
    if (roots.size() <= 1) {
        return PointAt(roots.empty() ? 0.0f : static_cast<float>(roots.front())).y;
    }
    const auto inside = std::ranges::find_if(
        roots, [](double t) { return t >= -kRoundingNoise && t <= 1.0 + kRoundingNoise; });
    return inside == roots.end() ? 0.0f : PointAt(static_cast<float>(*inside)).y;
}

float EvaluateCurve(float x, std::span<const TVec2> chain)
{
    if (chain.size() <= kPointsPerSegment || chain.size() % kPointsPerSegment != 1) {
        return chain.empty() ? 0.0f : Lerp(chain.front().y, chain.back().y, x);
    }
    for (std::size_t start = 0; start + 1 < chain.size(); start += kPointsPerSegment) {
        const CurveSegment segment = SegmentAt(chain, start);
        if (segment.p0.x <= x && x <= segment.p3.x) {
            return segment.YAtX(x);
        }
    }
    return SegmentAt(chain, 0).YAtX(x);
}

} // namespace ZKT::Core::Tweening
