#include "minigames/spell/discturns.h"

#include <algorithm>

namespace ZKT::Spell {

namespace {

constexpr int kFullTurn = 360;

} // namespace

int WrapFullTurn(int degrees)
{
    return degrees == kFullTurn || degrees == -kFullTurn ? 0 : degrees;
}

bool AreAllAtRest(std::span<const int> degrees)
{
    return std::ranges::all_of(degrees, [](int angle) { return angle == 0; });
}

} // namespace ZKT::Spell
