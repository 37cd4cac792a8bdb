#pragma once

#include "framework/navigation/steering/headingsmoother.h"
#include "framework/navigation/steering/steeringbehavior.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace TF50 {
class TClock;
}

namespace ZKT::Core::SteeringBehaviors {

/// How a vehicle makes one force of those of its behaviours.
enum class CombinationMode { WeightedSum, None };

/// The units are pixels and seconds.
struct VehicleSettings {
    /// Whether the heading is that of the last `smootherSamples` velocities together.
    bool smoothing = false;
    CombinationMode combinationMode = CombinationMode::WeightedSum;
    int smootherSamples = 1;
    /// 0 or less counts as 1.
    float mass = 1;
    float maxSpeed = 0;
    float maxForce = 0;
};

/// A point mass that its steering behaviours push across the screen, in the time of a clock.
class Vehicle {
public:
    using Behaviors = std::vector<std::unique_ptr<SteeringBehavior>>;

    Vehicle(Behaviors behaviors, const VehicleSettings& settings, std::shared_ptr<TClock> clock);
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    /// Brings the vehicle to rest, and lets its next step start now.
    void Reset();
    /// Moves by the time since the last update, and answers the heading.
    TVec2 Update();

    TVec2 GetPosition() const { return m_position; }
    void SetPosition(TVec2 position) { m_position = position; }
    TVec2 GetVelocity() const { return m_velocity; }
    const VehicleSettings& GetSettings() const { return m_settings; }

private:
    TVec2 CalculateSteering() const;
    TVec2 SumWeightedForces() const;

    Behaviors m_behaviors;
    VehicleSettings m_settings;
    std::shared_ptr<TClock> m_clock;
    std::optional<HeadingSmoother> m_smoother;
    TVec2 m_position;
    TVec2 m_velocity;
    TVec2 m_heading;
    uint32_t m_lastTime;
};

} // namespace ZKT::Core::SteeringBehaviors
