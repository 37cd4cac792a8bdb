#include "minigames/potions/brewing.h"

#include <algorithm>

namespace ZKT::PotionsMG {

bool Brew::Lists(int type) const
{
    return std::ranges::find(m_required, type) != m_required.end();
}

bool Brew::AllProductsAllowed() const
{
    return !m_placed.empty() && std::ranges::all_of(m_placed, [this](int type) { return Lists(type); });
}

ReturnStep StepHome(TF50::TVec2 position, TF50::TVec2 home, float timeMs, float frameMs)
{
    if (position == home || timeMs > kReturnTimeMs) {
        return {position, 0, true};
    }
    const float elapsed = timeMs + frameMs;
    const float share = elapsed / kReturnTimeMs;
    // A share past the whole would carry the product beyond its home.
    if (share >= 1) {
        return {home, elapsed, false};
    }
    return {position + (home - position) * share, elapsed, false};
}

} // namespace ZKT::PotionsMG
