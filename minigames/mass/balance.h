#pragma once

#include "core/foundation/tstring.h"

#include <optional>
#include <span>
#include <vector>

namespace TF50 {
class TRandom;
}

// The rules of the scales: how weights make room on a tray, and how the scales are judged.

namespace ZKT::Mass {

/// Half a weight's width or height: the rules count extents in whole pixels, truncated.
constexpr int Half(int extent)
{
    return extent / 2;
}

/// A weight on a tray, across it: x counts from the tray's left end.
struct TrayWeight {
    size_t id = 0;
    float x = 0;
    int width = 0;
    int height = 0;
    /// Where it is to slide; set for those that `Settle` moves, and those that it holds where they are.
    std::optional<float> target;
};

/// Makes room on a tray of that width for the weight `added`, which has just landed: it pushes its
/// neighbours aside until none overlaps the next, and when that would push one off an end it holds the
/// others and moves the new weight back instead. The weights come back ordered from right to left. A tray
/// too small for them all gives up after a few tries and leaves some overlapping.
void Settle(std::vector<TrayWeight>& weights, size_t added, int trayWidth);

/// How far a weight with a target reaches past an end of the tray: negative past the right end, positive
/// past the left, else 0.
float Overflow(const TrayWeight& weight, int trayWidth);

/// The size of a weight that a scale starts with: 0.25 to 1 in steps of 0.01.
float RandomStartSize(TF50::TRandom& random);

/// How far apart the heaviest and the lightest scale are; 0 without scales.
float Spread(std::span<const float> totals);
/// The verdict that the game shows once the player has used up the weights.
TF50::TString Verdict(std::span<const float> totals, float acceptedDifference);

} // namespace ZKT::Mass
