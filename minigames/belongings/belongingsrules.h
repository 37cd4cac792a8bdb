#pragma once

#include "core/foundation/vec.h"

#include <optional>
#include <vector>

namespace TF50 {
class TRandom;
}

// The rules of the belongings game, apart from its pictures.

namespace ZKT::BelongingsMG {

/// How near its basket's position a belonging must be let go of to go in, in the stage's pixels.
inline constexpr float kBasketReach = 30;

bool LandsInBasket(TF50::TVec2 dropped, TF50::TVec2 basket);

/// How far apart the things of one basket lie in it, measured in their own size (they go in at half of it).
inline constexpr float kSideBySide = 24;

/// How far aside from the middle of its basket the `index`-th thing to go in is drawn, of the `count` that
/// belong there: the first on the left, the last on the right, so that all of them show once all are in.
float AsideInBasket(size_t index, size_t count);

/// The drawer that each of `belongings` goes into, in order: each takes a random one of those still empty.
/// Belongings for which no drawer is left get none.
std::vector<std::optional<size_t>> ChooseDrawers(TF50::TRandom& random, size_t belongings, size_t drawers);

} // namespace ZKT::BelongingsMG
