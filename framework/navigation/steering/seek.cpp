#include "framework/navigation/steering/seek.h"

#include "framework/navigation/steering/vehicle.h"

namespace ZKT::Core::SteeringBehaviors {

TVec2 Seek::GetForce() const
{
    const Vehicle* const vehicle = GetVehicle();
    if (!vehicle) {
        return {};
    }
    const TVec2 wanted = (m_target - vehicle->GetPosition()).Normalized() * vehicle->GetSettings().maxSpeed;
    return wanted - vehicle->GetVelocity();
}

} // namespace ZKT::Core::SteeringBehaviors
