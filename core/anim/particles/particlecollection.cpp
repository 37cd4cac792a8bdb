#include "core/anim/particles/particlecollection.h"

#include <algorithm>

namespace TF50 {

void TParticleCollection::SetCapacity(size_t capacity, size_t floatsPerParticle)
{
    m_floatsPerParticle = floatsPerParticle;
    m_storage = std::vector<float>(capacity * floatsPerParticle);
    m_live.clear();
    m_live.reserve(capacity);
    m_free.resize(capacity);
    for (size_t slot = 0; slot < capacity; ++slot) {
        m_free[slot] = m_storage.data() + slot * floatsPerParticle;
    }
}

std::span<float> TParticleCollection::Create()
{
    const std::span particle(m_free.back(), m_floatsPerParticle);
    m_free.pop_back();
    m_live.push_back(particle.data());
    std::ranges::fill(particle, 0.0f);
    return particle;
}

} // namespace TF50
