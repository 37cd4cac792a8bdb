#pragma once

#include "framework/tweening/easeregistry.h"
#include "framework/tweening/tween.h"

namespace ZKT::Core::Tweening {

/// A tween that follows one of the named ease functions; linear when the name is unknown.
class FunctionEase : public Tween {
public:
    FunctionEase() = default;
    explicit FunctionEase(EaseFunction function) : m_function(function) {}
    explicit FunctionEase(const TF50::TLuaTable& table);

    /// Reads "functionName", "easingMethod" and "params".
    void Load(const TF50::TLuaTable& table);

    EaseFunction GetFunction() const { return m_function; }
    const EaseParams& GetParams() const { return m_params; }

    float Evaluate(float time, float begin, float change, float duration) const override;

private:
    EaseFunction m_function = LinearEase;
    EaseParams m_params;
};

} // namespace ZKT::Core::Tweening
