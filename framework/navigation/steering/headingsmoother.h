#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"

#include <vector>

namespace ZKT::Core::SteeringBehaviors {

/// Sums the last few velocities, which gives a heading that does not jitter.
class HeadingSmoother {
public:
    explicit HeadingSmoother(int sampleCount) { Resize(sampleCount); }

    /// Forgets the samples and keeps so many from now on, at least one.
    void Resize(int sampleCount);
    void Reset();
    /// Takes a sample in place of the oldest, and answers the sum of all.
    TVec2 Update(TVec2 sample);

private:
    std::vector<TVec2> m_samples;
    size_t m_newest = 0;
};

} // namespace ZKT::Core::SteeringBehaviors
