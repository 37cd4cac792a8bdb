#include "minigames/marblefire/regularpathmover.h"

#include "core/foundation/numeric.h"

namespace ZKT::MarbleFire {

TVec2 RegularPathMover::PositionAfter(float seconds)
{
    m_travelled += GetSpeed() * seconds;
    const PathPlace place = PlaceOnPath(m_path, m_travelled);
    if (m_rotate && place.angle) {
        GetTarget()->SetRotation(ToDegrees(*place.angle));
    }
    return place.position;
}

} // namespace ZKT::MarbleFire
