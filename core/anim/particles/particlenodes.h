#pragma once

#include "core/anim/particles/particlefunction.h"
#include "core/anim/particles/particlemember.h"

#include <vector>

namespace TF50 {

/// A built-in kind of node, under the name by which expressions ask for it.
struct ParticleNodeType {
    const char* name;
    TParticleFunction::Creator create;
};

/// The nodes that Lua's operators, indexing and assignment stand for.
const std::vector<ParticleNodeType>& GetParticleOperators();
/// The nodes that scripts call by name, such as "fRange".
const std::vector<ParticleNodeType>& GetParticleFunctions();

std::unique_ptr<TParticleFunction> MakeConstantNode(const ParticleValue& value);
/// A node that gives the member's floats, or the input's value.
std::unique_ptr<TParticleFunction> MakeMemberNode(ParticleMember member);

/// Uniform in [0, 1).
float NextParticleFloat(TRandom& random);

} // namespace TF50
