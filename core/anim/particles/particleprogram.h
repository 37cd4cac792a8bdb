#pragma once

#include "core/anim/particles/particlefunction.h"

#include <memory>
#include <vector>

namespace TF50 {

struct ParticleInstruction {
    std::unique_ptr<TParticleFunction> node;
    size_t operandCount = 0;
};

/// Compiled statements in postfix order, to run on one particle after another.
class TParticleProgram {
public:
    void Append(ParticleInstruction instruction) { m_instructions.push_back(std::move(instruction)); }
    /// Moves all instructions of the other program to the end of this one.
    void TakeFrom(TParticleProgram& other);
    void Clear() { m_instructions.clear(); }

    /// Runs on the context's particle, as far as the first node that fails.
    void Run(ParticleContext& context, ParticleValueStack& stack) const;

private:
    std::vector<ParticleInstruction> m_instructions;
};

} // namespace TF50
