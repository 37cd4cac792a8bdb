#pragma once

#include "core/anim/particles/particlefunction.h"
#include "framework/object.h"

namespace ZKT::Core {

/// A pair of numbers that a particle description reads, and that its owner changes between updates.
class TEmitterInput : public TParticleFunction {
    TF50_CLASS(TEmitterInput, TParticleFunction);

public:
    void SetValue(TVec2 value) { m_value = value; }

    uint8_t GetResultWidth(std::span<const uint8_t>) const override { return 2; }
    bool Evaluate(ParticleContext&, ParticleValueStack& stack) override { return stack.PushVec2(m_value); }

protected:
    explicit TEmitterInput(TVec2 value) : m_value(value) {}

private:
    TVec2 m_value;
};

/// The emitter's position; far off the screen until it is set.
class TEmitterLocus final : public TEmitterInput {
    TF50_CLASS(TEmitterLocus, TEmitterInput);

public:
    TEmitterLocus() : TEmitterInput({-1000, -1000}) {}
};

/// The direction that is up for the emitter.
class TEmitterUp final : public TEmitterInput {
    TF50_CLASS(TEmitterUp, TEmitterInput);

public:
    TEmitterUp() : TEmitterInput({0, -1}) {}
};

} // namespace ZKT::Core
