#pragma once

#include "framework/tweening/tween.h"

namespace ZKT::Core::Tweening {

/// Linear motion blended with a quadratic curve: -1 starts slowly, 0 is linear, 1 ends slowly.
class SimpleEase : public Tween {
public:
    explicit SimpleEase(float ease = 0.0f);
    /// Reads "target" and "ease".
    explicit SimpleEase(const TF50::TLuaTable& table);

    float GetEase() const { return m_ease; }
    /// Clamps to the range -1 to 1.
    void SetEase(float ease);

    float Evaluate(float time, float begin, float change, float duration) const override;

private:
    float m_ease = 0.0f;
};

} // namespace ZKT::Core::Tweening
