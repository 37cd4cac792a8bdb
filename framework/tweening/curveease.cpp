#include "framework/tweening/curveease.h"

#include "core/script/luatable.h"
#include "framework/tweening/beziercurve.h"

namespace ZKT::Core::Tweening {

CurveEase::CurveEase(const TF50::TLuaTable& table) : Tween(table)
{
    for (const TF50::TLuaTable& point : table.GetTableOrEmpty("points").Tables()) {
        m_points.push_back({point.GetFloat("x"), point.GetFloat("y")});
    }
}

float CurveEase::Evaluate(float time, float begin, float change, float duration) const
{
    if (duration <= 0.0f) {
        return 0.0f;
    }
    const float progress = time / duration;
    if (progress <= 0.0f) {
        return begin;
    }
    return progress >= 1.0f ? begin + change : EvaluateAt(progress, begin, change);
}

float CurveEase::FollowChain(float progress, float firstY, float lastY) const
{
    std::vector<TF50::TVec2> chain;
    chain.reserve(m_points.size() + 2);
    chain.push_back({0.0f, firstY});
    chain.insert(chain.end(), m_points.begin(), m_points.end());
    chain.push_back({1.0f, lastY});
    return EvaluateCurve(progress, chain);
}

float CustomEase::EvaluateAt(float progress, float begin, float change) const
{
    return begin + change * FollowChain(progress, 0.0f, 1.0f);
}

float BezierEase::EvaluateAt(float progress, float begin, float change) const
{
    return FollowChain(progress, begin, begin + change);
}

} // namespace ZKT::Core::Tweening
