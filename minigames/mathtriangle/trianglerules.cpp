#include "minigames/mathtriangle/trianglerules.h"

#include <algorithm>

namespace ZKT::MathTriangleMG {

using TF50::TRect;

SideSums SumSides(std::span<const int> numbers)
{
    SideSums sums{};
    if (numbers.empty()) {
        return sums;
    }
    const auto count = numbers.size();
    for (size_t side = 0; side < kSides; ++side) {
        for (size_t index = 2 * side; index <= 2 * side + 2; ++index) {
            // The last side ends on the first place.
            if (index < count) {
                sums[side] += numbers[index];
            } else if (index == count) {
                sums[side] += numbers[0];
            }
        }
    }
    return sums;
}

bool AllSidesMatch(const SideSums& sums, int target)
{
    return std::ranges::all_of(sums, [target](int sum) { return sum == target; });
}

bool MeetOrTouch(const TRect& first, const TRect& second)
{
    return first.left <= second.right && second.left <= first.right && first.top <= second.bottom &&
           second.top <= first.bottom;
}

std::optional<size_t> ChooseDropSpot(const TRect& bounds, int number, std::span<const DropSpot> spots)
{
    for (size_t index = 0; index < spots.size(); ++index) {
        if (spots[index].number != number && MeetOrTouch(bounds, spots[index].bounds)) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace ZKT::MathTriangleMG
