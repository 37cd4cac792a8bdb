#pragma once

#include "core/anim/particles/particlevaluestack.h"
#include "core/foundation/classid.h"
#include "core/foundation/tstring.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace TF50 {

class TParticleFunction;
class TRandom;

/// The particle that a program is running on, and what its nodes may use of the system.
struct ParticleContext {
    TRandom& random;
    std::span<TParticleFunction* const> valueNodes;
    /// The update's step in milliseconds; 0 at a particle's birth.
    uint32_t time = 0;
    std::span<float> data{};
    bool alive = true;
};

/// A node of a particle expression. One without operands can serve as an input of an effect: see
/// TLuaParticleSystem::RegisterValue.
class TParticleFunction {
    TF50_ROOT_CLASS(TParticleFunction);

public:
    using Creator = std::function<std::unique_ptr<TParticleFunction>()>;

    virtual ~TParticleFunction() = default;

    /// How many floats the result has, given those of the operands; 0 when there is no result.
    virtual uint8_t GetResultWidth(std::span<const uint8_t> operandWidths) const = 0;

    /// Reads the operands and pushes at most one result. False abandons the rest of the program for this
    /// particle.
    virtual bool Evaluate(ParticleContext& context, ParticleValueStack& stack) = 0;

    /// The script's name for an input; empty for any other node.
    const TString& GetName() const { return m_name; }
    void SetName(const TString& name) { m_name = name; }

private:
    TString m_name;
};

} // namespace TF50
