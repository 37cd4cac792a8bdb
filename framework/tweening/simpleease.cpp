#include "framework/tweening/simpleease.h"

#include "core/script/luatable.h"

#include <algorithm>

namespace ZKT::Core::Tweening {

SimpleEase::SimpleEase(float ease)
{
    SetEase(ease);
}

SimpleEase::SimpleEase(const TF50::TLuaTable& table) : Tween(table)
{
    SetEase(table.GetFloat("ease"));
}

void SimpleEase::SetEase(float ease)
{
    m_ease = std::clamp(ease, -1.0f, 1.0f);
}

float SimpleEase::Evaluate(float time, float begin, float change, float duration) const
{
    if (duration <= 0.0f) {
        return 0.0f;
    }
    const float progress = std::clamp(time / duration, 0.0f, 1.0f);
    return begin + change * progress * (1.0f + m_ease * (1.0f - progress));
}

} // namespace ZKT::Core::Tweening
