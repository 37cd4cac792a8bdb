#pragma once

#include "core/foundation/vec.h"

#include <cstddef>
#include <optional>
#include <vector>

// The rules of the marble shooter that need no marbles on a screen. A chain is listed from its front, the
// marble furthest along the track, to its back.

namespace ZKT::MarbleFire {

/// This many marbles of one type side by side vanish.
inline constexpr size_t kMatchLength = 3;
/// A new chain rolls in quickly, and the cannon waits, until it is this long.
inline constexpr size_t kFilledLength = 15;
/// Above this score no more marbles join the chain.
inline constexpr float kEnoughScore = 100;

/// Marbles whose middles are no further apart than two radii touch.
bool Touch(TF50::TVec2 first, TF50::TVec2 second, float radius);

/// The neighbours of one type around a marble, by their places in the chain, both included.
struct MarbleRun {
    size_t first = 0;
    size_t last = 0;

    size_t Length() const { return last - first + 1; }
};

/// The run of the marble at `index`, which must lie in the chain.
MarbleRun FindRun(const std::vector<int>& types, size_t index);

/// What a vanishing run earns. A run that a closing gap sets off counts more with every gap in a row.
float ScoreOf(size_t runLength, int junctions);

/// Where new marbles enter behind the back of the chain, which is `backTravel` along the track; at the start
/// of the track when the chain is empty. A radius below 1 counts as 1.
std::vector<float> FeedTravels(std::optional<float> backTravel, int radius);

} // namespace ZKT::MarbleFire
