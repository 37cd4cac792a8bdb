#include "framework/navigation/steering/vehicle.h"

#include "core/foundation/clock.h"

#include <algorithm>
#include <utility>

namespace ZKT::Core::SteeringBehaviors {
namespace {

constexpr float kMsPerSecond = 1000;

TVec2 LimitLength(TVec2 vector, float limit)
{
    return vector.LengthSquared() > limit * limit ? vector.Normalized() * limit : vector;
}

} // namespace

Vehicle::Vehicle(Behaviors behaviors, const VehicleSettings& settings, std::shared_ptr<TClock> clock)
    : m_behaviors(std::move(behaviors)), m_settings(settings), m_clock(std::move(clock)),
      m_lastTime(m_clock->GetTime())
{
    for (const auto& behavior : m_behaviors) {
        behavior->SetVehicle(this);
    }
    std::ranges::stable_sort(m_behaviors, std::greater(),
                             [](const auto& behavior) { return behavior->GetLimits().priority; });
    if (m_settings.smoothing) {
        m_smoother.emplace(m_settings.smootherSamples);
    }
    if (m_settings.mass <= 0) {
        m_settings.mass = 1;
    }
}

void Vehicle::Reset()
{
    m_velocity = {};
    m_lastTime = m_clock->GetTime();
    if (m_smoother) {
        m_smoother->Reset();
    }
}

TVec2 Vehicle::Update()
{
    const uint32_t now = m_clock->GetTime();
    // No time has passed on a clock that was reset meanwhile.
    const int32_t passed = std::max(static_cast<int32_t>(now - std::exchange(m_lastTime, now)), 0);
    const float seconds = static_cast<float>(passed) / kMsPerSecond;
    const TVec2 acceleration = CalculateSteering() / m_settings.mass;
    m_velocity = LimitLength(m_velocity + acceleration * seconds, m_settings.maxSpeed);
    m_position += m_velocity * seconds;

    if (m_smoother) {
        m_heading = m_smoother->Update(m_velocity).Normalized();
    } else if (m_velocity != TVec2()) {
        m_heading = m_velocity.Normalized();
    }
    return m_heading;
}

TVec2 Vehicle::CalculateSteering() const
{
    return m_settings.combinationMode == CombinationMode::WeightedSum ? SumWeightedForces() : TVec2();
}

TVec2 Vehicle::SumWeightedForces() const
{
    TVec2 total;
    for (const auto& behavior : m_behaviors) {
        if (behavior->IsEnabled()) {
            const SteeringBehavior::Limits& limits = behavior->GetLimits();
            total += LimitLength(behavior->GetForce() * limits.weight, limits.maxForce);
        }
    }
    return LimitLength(total, m_settings.maxForce);
}

} // namespace ZKT::Core::SteeringBehaviors
