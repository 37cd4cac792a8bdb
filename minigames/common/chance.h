#pragma once

#include "core/foundation/random.h"
#include "framework/object.h"

#include <utility>
#include <vector>

// Rules take their generator as an argument, so that a test can seed it. In play it is the game's
// `GetRandom`.

namespace ZKT::MiniGames {

/// One of the numbers from 0 to `count` - 1; 0 when `count` is.
inline size_t RandomIndex(TRandom& random, size_t count)
{
    return static_cast<size_t>(random.NextReal() * static_cast<double>(count));
}

/// Removes a random element from a list that is not empty, and gives it. The rest keep their order.
template <class T>
T TakeRandom(TRandom& random, std::vector<T>& list)
{
    const auto chosen = list.begin() + static_cast<std::ptrdiff_t>(RandomIndex(random, list.size()));
    T taken = std::move(*chosen);
    list.erase(chosen);
    return taken;
}

/// Unlike `std::shuffle`, this gives the same order for the same seed with every standard library.
template <class T>
void Shuffle(TRandom& random, std::vector<T>& list)
{
    for (size_t left = list.size(); left > 1; --left) {
        std::swap(list[left - 1], list[RandomIndex(random, left)]);
    }
}

} // namespace ZKT::MiniGames
