#include "core/anim/particles/particleprogram.h"

#include <algorithm>
#include <iterator>

namespace TF50 {

void TParticleProgram::TakeFrom(TParticleProgram& other)
{
    std::ranges::move(other.m_instructions, std::back_inserter(m_instructions));
    other.Clear();
}

void TParticleProgram::Run(ParticleContext& context, ParticleValueStack& stack) const
{
    stack.Clear();
    context.alive = true;
    for (const auto& [node, operandCount] : m_instructions) {
        if (!stack.SetArgs(operandCount) || !node->Evaluate(context, stack)) {
            return;
        }
    }
}

} // namespace TF50
