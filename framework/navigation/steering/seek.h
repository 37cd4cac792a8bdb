#pragma once

#include "framework/navigation/steering/steeringbehavior.h"

namespace ZKT::Core::SteeringBehaviors {

/// Steers toward a point at full speed.
class Seek : public SteeringBehavior {
public:
    Seek(const Limits& limits, TVec2 target) : SteeringBehavior(limits), m_target(target) {}

    TVec2 GetForce() const override;

    void SetTarget(TVec2 target) { m_target = target; }

private:
    TVec2 m_target;
};

} // namespace ZKT::Core::SteeringBehaviors
