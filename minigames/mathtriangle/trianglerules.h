#pragma once

#include "core/foundation/rect.h"

#include <array>
#include <optional>
#include <span>

// The rules of the number triangle. Its places go round the triangle from a corner, so that places 1, 3 and 5
// are the corners, and each side is a corner, the place after it and the next corner.

namespace ZKT::MathTriangleMG {

inline constexpr int kSides = 3;
inline constexpr int kPlaces = 2 * kSides;

using SideSums = std::array<int, kSides>;

/// The sums of the sides, for the numbers on the places in order (0 for an empty one). With fewer places a
/// side adds what it has.
SideSums SumSides(std::span<const int> numbers);

/// Whether every side adds up to the target.
bool AllSidesMatch(const SideSums& sums, int target);

/// What a drop may land on: where a place is on the screen, and the number on it (0 when it is empty).
struct DropSpot {
    TF50::TRect bounds;
    int number = 0;
};

/// Rectangles that share an edge meet as well as those that overlap.
bool MeetOrTouch(const TF50::TRect& first, const TF50::TRect& second);

/// The first spot that a number with these bounds meets, skipping every spot that already holds that number,
/// its own place among them.
std::optional<size_t> ChooseDropSpot(const TF50::TRect& bounds, int number, std::span<const DropSpot> spots);

} // namespace ZKT::MathTriangleMG
