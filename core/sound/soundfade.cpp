#include "core/sound/soundfade.h"

#include "core/platform/timesource.h"

#include <algorithm>

namespace TF50 {

TSoundFade::TSoundFade(Kind kind, float seconds)
    : m_startTime(TimeSource::WallNow()), m_duration(seconds), m_kind(kind)
{
}

bool TSoundFade::IsFinished() const
{
    return GetElapsedSeconds() > m_duration;
}

float TSoundFade::GetFactor() const
{
    const float progress = std::min(GetElapsedSeconds() / m_duration, 1.0f);
    return m_kind == Kind::In ? progress : 1.0f - progress;
}

float TSoundFade::GetElapsedSeconds() const
{
    const auto elapsed = static_cast<int32_t>(TimeSource::WallNow() - m_startTime);
    return static_cast<float>(std::max(elapsed, 0)) / 1000.0f;
}

} // namespace TF50
