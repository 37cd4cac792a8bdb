#pragma once

#include "core/foundation/vec.h"

#include <optional>

// The rule of the mirrors: which way a mirror sends the light that reaches it.

namespace ZKT::MirrorMG {

/// Directions on the screen, and the quarter turns of whatever points that way.
enum class Direction { Right, Down, Left, Up };

inline constexpr int kTurns = 4;

/// A mirror in one of its four orientations reflects light from two sides and blocks it from the others.
/// `fromSource` is the lighting mirror's place less this mirror's; without one, the mirror is a light of its
/// own that shines the way it is turned. Light that comes in exactly on a diagonal counts as vertical.
std::optional<Direction> ComputeReflection(std::optional<TF50::TVec2> fromSource, int orientation);

} // namespace ZKT::MirrorMG
