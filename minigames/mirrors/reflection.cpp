#include "minigames/mirrors/reflection.h"

#include <cmath>

namespace ZKT::MirrorMG {

std::optional<Direction> ComputeReflection(std::optional<TF50::TVec2> fromSource, int orientation)
{
    if (!fromSource) {
        return static_cast<Direction>(orientation % kTurns);
    }
    const TF50::TVec2 d = *fromSource;
    // For each way the light travels: the orientation that sends it up or left, and the one that sends it
    // down or right.
    struct Turns {
        int upOrLeft;
        int downOrRight;
    };
    Turns turns{};
    bool horizontal = std::abs(d.x) > std::abs(d.y);
    if (horizontal) {
        turns = d.x > 0 ? Turns{0, 1} : Turns{3, 2};
    } else {
        turns = d.y > 0 ? Turns{2, 1} : Turns{3, 0};
    }
    if (orientation == turns.upOrLeft) {
        return horizontal ? Direction::Up : Direction::Left;
    }
    if (orientation == turns.downOrRight) {
        return horizontal ? Direction::Down : Direction::Right;
    }
    return std::nullopt;
}

} // namespace ZKT::MirrorMG
