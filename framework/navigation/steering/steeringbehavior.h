#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"

namespace ZKT::Core::SteeringBehaviors {

class Vehicle;

/// One of the forces that steer a vehicle.
class SteeringBehavior {
public:
    struct Limits {
        float weight = 1;
        /// A vehicle asks the higher priorities first.
        int priority = 0;
        /// Caps the force after it has been weighted.
        float maxForce = 0;
    };

    explicit SteeringBehavior(const Limits& limits) : m_limits(limits) {}
    virtual ~SteeringBehavior() = default;

    virtual TVec2 GetForce() const { return {}; }

    const Limits& GetLimits() const { return m_limits; }
    void SetVehicle(const Vehicle* vehicle) { m_vehicle = vehicle; }
    bool IsEnabled() const { return m_enabled; }

protected:
    /// Null until a vehicle has taken the behaviour.
    const Vehicle* GetVehicle() const { return m_vehicle; }

private:
    Limits m_limits;
    const Vehicle* m_vehicle = nullptr;
    bool m_enabled = true;
};

} // namespace ZKT::Core::SteeringBehaviors
