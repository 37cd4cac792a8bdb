#include "minigames/nodes/coverage.h"

#include <algorithm>

namespace ZKT::NodesMG {

using TF50::TVec2;

bool Overlap(const Disc& first, const Disc& second)
{
    const float reach = first.radius + second.radius;
    return (first.centre - second.centre).LengthSquared() < reach * reach;
}

bool SegmentMeetsDisc(TVec2 from, TVec2 to, const Disc& disc)
{
    const TVec2 span = to - from;
    const float along = span == TVec2{} ? 0 : (disc.centre - from).Dot(span) / span.LengthSquared();
    const TVec2 nearest = from + span * std::clamp(along, 0.0f, 1.0f);
    return (nearest - disc.centre).LengthSquared() <= disc.radius * disc.radius;
}

} // namespace ZKT::NodesMG
