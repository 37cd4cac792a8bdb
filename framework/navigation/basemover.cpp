#include "framework/navigation/basemover.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "framework/display/stage.h"
#include "framework/states/basegamestate.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr float kMsPerSecond = 1000;

uint32_t TimeOf(const DisplayObject& object)
{
    const Stage* const stage = object.GetStage();
    const BaseGameState* const state = stage ? stage->GetOwnerState() : nullptr;
    return state ? state->GetClock()->GetTime() : TPlatform::GetTimer();
}

} // namespace

float BaseMover::Update(float seconds)
{
    DisplayObject* const target = GetTarget();
    if (!target) {
        return 0;
    }
    const float sinceLastUpdate = ReadClock(*target);
    const float step = seconds >= 0 ? seconds : sinceLastUpdate;
    m_elapsed += step;
    m_speed += m_acceleration * step;
    if (m_maxSpeed > 0) {
        m_speed = std::clamp(m_speed, -m_maxSpeed, m_maxSpeed);
    }
    target->SetPosition(PositionAfter(step));
    return step;
}

/// The seconds since the last reading.
float BaseMover::ReadClock(const DisplayObject& target)
{
    const uint32_t now = TimeOf(target);
    const auto passed = static_cast<int32_t>(now - m_lastTime.value_or(now));
    m_lastTime = now;
    // Time goes back when the target joins a state, whose clock is younger than the engine's timer.
    return static_cast<float>(std::max(passed, 0)) / kMsPerSecond;
}

void BaseMover::Reset()
{
    m_lastTime.reset();
    m_elapsed = 0;
}

} // namespace ZKT::Core
