#include "minigames/marblefire/chainrules.h"

#include <algorithm>

namespace ZKT::MarbleFire {

using TF50::TVec2;

bool Touch(TVec2 first, TVec2 second, float radius)
{
    const float reach = 2 * radius;
    return (first - second).LengthSquared() <= reach * reach;
}

MarbleRun FindRun(const std::vector<int>& types, size_t index)
{
    MarbleRun run{index, index};
    while (run.first > 0 && types[run.first - 1] == types[index]) {
        --run.first;
    }
    while (run.last + 1 < types.size() && types[run.last + 1] == types[index]) {
        ++run.last;
    }
    return run;
}

float ScoreOf(size_t runLength, int junctions)
{
    constexpr float kRunBonus = 5;
    return (static_cast<float>(runLength) - static_cast<float>(kMatchLength) + kRunBonus) *
           static_cast<float>(junctions + 1);
}

std::vector<float> FeedTravels(std::optional<float> backTravel, int radius)
{
    if (!backTravel) {
        return {0};
    }
    const float spacing = 2 * static_cast<float>(std::max(radius, 1));
    const float lowest = spacing / 2;
    std::vector<float> travels;
    for (int behind = 1; *backTravel - static_cast<float>(behind) * spacing >= lowest; ++behind) {
        travels.push_back(*backTravel - static_cast<float>(behind) * spacing);
    }
    return travels;
}

} // namespace ZKT::MarbleFire
