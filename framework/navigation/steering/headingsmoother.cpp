#include "framework/navigation/steering/headingsmoother.h"

#include <algorithm>
#include <numeric>

namespace ZKT::Core::SteeringBehaviors {

void HeadingSmoother::Resize(int sampleCount)
{
    m_samples.resize(static_cast<size_t>(std::max(sampleCount, 1)));
    Reset();
}

void HeadingSmoother::Reset()
{
    std::ranges::fill(m_samples, TVec2());
    m_newest = 0;
}

TVec2 HeadingSmoother::Update(TVec2 sample)
{
    m_newest = (m_newest + 1) % m_samples.size();
    m_samples[m_newest] = sample;
    return std::accumulate(m_samples.begin(), m_samples.end(), TVec2());
}

} // namespace ZKT::Core::SteeringBehaviors
