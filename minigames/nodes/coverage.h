#pragma once

#include "core/foundation/vec.h"

// The rules of node linking: what covers a target.

namespace ZKT::NodesMG {

struct Disc {
    TF50::TVec2 centre;
    float radius = 0;
};

/// Discs that only touch do not overlap.
bool Overlap(const Disc& first, const Disc& second);
/// Whether any point of the segment lies in the disc or on its edge.
bool SegmentMeetsDisc(TF50::TVec2 from, TF50::TVec2 to, const Disc& disc);

} // namespace ZKT::NodesMG
