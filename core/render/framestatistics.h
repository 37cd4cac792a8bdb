#pragma once

#include <array>
#include <cstdint>

namespace TF50 {

/// Frame rate and texture thrashing over the last 60 frames.
class FrameStatistics {
public:
    explicit FrameStatistics(std::uint32_t now) { m_times.fill(now); }

    /// `thrashBytes` is how much texture memory the frame that ended at `now` had to make resident.
    void AddFrame(std::uint32_t now, std::int64_t thrashBytes);

    float GetFramesPerSecond() const { return m_framesPerSecond; }
    std::uint32_t GetLastFrameMs() const { return m_lastFrameMs; }
    std::int64_t GetAverageThrash() const { return m_averageThrash; }
    std::int64_t GetMaximumThrash() const { return m_maximumThrash; }

private:
    static constexpr std::size_t kFrames = 60;

    void Summarize(std::uint32_t now);

    std::array<std::uint32_t, kFrames> m_times{};
    std::array<std::int64_t, kFrames> m_thrash{};
    std::size_t m_next = 0;
    std::uint32_t m_lastThrashSummary = 0;
    float m_framesPerSecond = 0;
    std::uint32_t m_lastFrameMs = 0;
    std::int64_t m_averageThrash = 0;
    std::int64_t m_maximumThrash = 0;
};

} // namespace TF50
