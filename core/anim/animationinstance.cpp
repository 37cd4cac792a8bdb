#include "core/anim/animationinstance.h"

#include "core/anim/animation.h"
#include "core/foundation/clock.h"
#include "core/foundation/numeric.h"

#include <algorithm>

namespace TF50 {
namespace {

constexpr float kMsPerSecond = 1000.0f;

std::shared_ptr<TClock> OrRunningClock(std::shared_ptr<TClock> clock)
{
    if (!clock) {
        clock = TClock::Create();
        clock->Resume();
    }
    return clock;
}

} // namespace

TAnimationInstance::TAnimationInstance(std::shared_ptr<TAnimation> animation, std::shared_ptr<TClock> clock)
    : m_animation(std::move(animation)), m_clock(OrRunningClock(std::move(clock))),
      m_startTime(m_clock->GetTime())
{
}

TAnimationInstance::~TAnimationInstance() = default;

void TAnimationInstance::Update()
{
    if (GetClockSinceStart() < 0) {
        m_startTime = m_clock->GetTime();
    }
}

void TAnimationInstance::SetAnimation(std::shared_ptr<TAnimation> animation)
{
    m_animation = std::move(animation);
}

void TAnimationInstance::SetClock(std::shared_ptr<TClock> clock)
{
    m_clock = OrRunningClock(std::move(clock));
}

void TAnimationInstance::SetPaused(bool pause)
{
    if (pause == IsPaused()) {
        return;
    }
    if (pause) {
        m_pausedAt = m_clock->GetTime();
    } else {
        m_startTime += m_clock->GetTime() - m_pausedAt;
        m_pausedAt = kRunning;
    }
}

float TAnimationInstance::GetTime() const
{
    return static_cast<float>(GetTimeMs()) / kMsPerSecond;
}

void TAnimationInstance::SetTime(float seconds)
{
    m_startTime = m_clock->GetTime() - Truncate<uint32_t>(seconds * kMsPerSecond);
    if (IsPaused()) {
        m_pausedAt = m_clock->GetTime();
    }
}

float TAnimationInstance::GetClampedTime() const
{
    const float elapsed = static_cast<float>(GetClockSinceStart()) / kMsPerSecond;
    return m_animation ? std::max(0.0f, std::min(elapsed, m_animation->GetDuration())) : 0.0f;
}

void TAnimationInstance::Stop()
{
    m_pausedAt = kRunning;
    m_animation.reset();
}

uint32_t TAnimationInstance::GetTimeMs() const
{
    return (IsPaused() ? m_pausedAt : m_clock->GetTime()) - m_startTime;
}

int32_t TAnimationInstance::GetClockSinceStart() const
{
    return static_cast<int32_t>(m_clock->GetTime() - m_startTime);
}

} // namespace TF50
