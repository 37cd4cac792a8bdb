#pragma once

#include "framework/navigation/basemover.h"

namespace ZKT::Core {

/// Moves its target in a straight line.
class ObjectMover : public BaseMover {
public:
    using BaseMover::BaseMover;

    /// The direction is taken as it is, so its length scales the speed.
    TVec2 GetDirection() const { return m_direction; }
    void SetDirection(TVec2 direction) { m_direction = direction; }

protected:
    TVec2 PositionAfter(float seconds) override
    {
        return GetTarget()->GetPosition() + m_direction * GetSpeed() * seconds;
    }

private:
    TVec2 m_direction;
};

} // namespace ZKT::Core
