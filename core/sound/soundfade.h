#pragma once

#include <cstdint>

namespace TF50 {

/// A linear ramp of volume that starts when it is made. Any thread may read it.
class TSoundFade {
public:
    /// Each kind but the first fades out, and names what is to happen then.
    enum class Kind { In, Pause, Stop };

    TSoundFade(Kind kind, float seconds);

    Kind GetKind() const { return m_kind; }
    bool IsFinished() const;
    /// From 0 to 1.
    float GetFactor() const;

private:
    float GetElapsedSeconds() const;

    uint32_t m_startTime;
    float m_duration;
    Kind m_kind;
};

} // namespace TF50
