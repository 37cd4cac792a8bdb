#pragma once

#include <cstddef>
#include <ranges>
#include <span>
#include <vector>

namespace TF50 {

/// The slots that a system's particles live in, each a run of floats. Only SetCapacity allocates.
class TParticleCollection {
public:
    /// Drops all particles.
    void SetCapacity(size_t capacity, size_t floatsPerParticle);
    size_t GetCapacity() const { return m_live.size() + m_free.size(); }
    size_t GetFloatsPerParticle() const { return m_floatsPerParticle; }

    int GetCount() const { return static_cast<int>(m_live.size()); }
    /// The first float of each live particle, oldest first.
    std::span<const float* const> GetLive() const { return m_live; }

    bool IsFull() const { return m_free.empty(); }
    /// A new particle with all floats 0. The collection must not be full.
    std::span<float> Create();

    /// Visits the particles, newest first, and kills those for which `survives` gives false.
    template <class Function>
    void Sweep(Function survives)
    {
        auto kept = m_live.rbegin();
        for (float* const particle : std::views::reverse(m_live)) {
            if (survives(std::span(particle, m_floatsPerParticle))) {
                *kept++ = particle;
            } else {
                m_free.push_back(particle);
            }
        }
        m_live.erase(m_live.begin(), kept.base());
    }

private:
    std::vector<float> m_storage;
    std::vector<float*> m_live;
    std::vector<float*> m_free;
    size_t m_floatsPerParticle = 0;
};

} // namespace TF50
