#pragma once

#include "core/foundation/vec.h"
#include "framework/tweening/tween.h"

#include <vector>

namespace ZKT::Core::Tweening {

/// A tween shaped by a chain of Bezier segments, whose x is the progress from 0 to 1. The table's "points"
/// lie between the chain's two fixed ends; unless there are 2, 5, 8 ... of them the tween is linear.
class CurveEase : public Tween {
public:
    explicit CurveEase(const TF50::TLuaTable& table);

    float Evaluate(float time, float begin, float change, float duration) const final;

protected:
    /// The y of the chain that runs from (0, `firstY`) through the points to (1, `lastY`).
    float FollowChain(float progress, float firstY, float lastY) const;

private:
    virtual float EvaluateAt(float progress, float begin, float change) const = 0;

    std::vector<TF50::TVec2> m_points;
};

/// A curve whose y is the share of the change that has been made.
class CustomEase : public CurveEase {
public:
    using CurveEase::CurveEase;

private:
    float EvaluateAt(float progress, float begin, float change) const override;
};

/// A curve whose y is the channel's value itself.
class BezierEase : public CurveEase {
public:
    using CurveEase::CurveEase;

private:
    float EvaluateAt(float progress, float begin, float change) const override;
};

} // namespace ZKT::Core::Tweening
