#include "minigames/belongings/belongingsrules.h"

#include "minigames/common/chance.h"

#include <numeric>

namespace ZKT::BelongingsMG {

bool LandsInBasket(TF50::TVec2 dropped, TF50::TVec2 basket)
{
    return (dropped - basket).LengthSquared() <= kBasketReach * kBasketReach;
}

float AsideInBasket(size_t index, size_t count)
{
    if (count < 2) {
        return 0;
    }
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kSideBySide;
}

std::vector<std::optional<size_t>> ChooseDrawers(TF50::TRandom& random, size_t belongings, size_t drawers)
{
    std::vector<size_t> empty(drawers);
    std::iota(empty.begin(), empty.end(), size_t{0});
    std::vector<std::optional<size_t>> chosen(belongings);
    for (auto& drawer : chosen) {
        if (empty.empty()) {
            break;
        }
        drawer = MiniGames::TakeRandom(random, empty);
    }
    return chosen;
}

} // namespace ZKT::BelongingsMG
