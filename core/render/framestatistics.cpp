#include "core/render/framestatistics.h"

#include <algorithm>
#include <numeric>

namespace TF50 {

namespace {

constexpr std::uint32_t kMsPerSecond = 1000;

} // namespace

void FrameStatistics::AddFrame(std::uint32_t now, std::int64_t thrashBytes)
{
    m_lastFrameMs = now - m_times[(m_next + kFrames - 1) % kFrames];
    m_times[m_next] = now;
    m_thrash[m_next] = thrashBytes;
    m_next = (m_next + 1) % kFrames;
    if (m_next == 0) {
        Summarize(now);
    }
}

void FrameStatistics::Summarize(std::uint32_t now)
{
    const std::uint32_t elapsed = std::max(now - m_times.front(), std::uint32_t{1});
    m_framesPerSecond = float{kFrames * kMsPerSecond} / static_cast<float>(elapsed);
    if (now - m_lastThrashSummary > kMsPerSecond) {
        m_averageThrash = std::reduce(m_thrash.begin(), m_thrash.end()) / std::int64_t{kFrames};
        m_maximumThrash = std::ranges::max(m_thrash);
        m_lastThrashSummary = now;
    }
}

} // namespace TF50
