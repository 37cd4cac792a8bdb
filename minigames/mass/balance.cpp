#include "minigames/mass/balance.h"

#include "core/foundation/numeric.h"
#include "core/foundation/random.h"

#include <algorithm>
#include <cmath>

namespace ZKT::Mass {

namespace {

constexpr int kSizeSteps = 76;
constexpr int kSmallestSize = 25;
constexpr float kPercent = 100;

float WhereIs(const TrayWeight& weight)
{
    return weight.target.value_or(weight.x);
}

/// Half of each one's width: they touch at this distance.
float Touching(const TrayWeight& first, const TrayWeight& second)
{
    return static_cast<float>(Half(first.width) + Half(second.width));
}

bool Overlap(const TrayWeight& first, const TrayWeight& second)
{
    return std::abs(WhereIs(first) - WhereIs(second)) < Touching(first, second);
}

void HoldOthers(std::vector<TrayWeight>& weights, size_t added)
{
    for (size_t index = 0; index < weights.size(); ++index) {
        if (index != added) {
            weights[index].target = weights[index].x;
        }
    }
}

/// One push outwards from the new weight, first to the right (the front of the list), then to the left.
/// The overflow of the weight that went too far, or 0.
float PushNeighbours(std::vector<TrayWeight>& weights, size_t added, int trayWidth)
{
    for (size_t moved = added;; --moved) {
        if (const float overflow = Overflow(weights[moved], trayWidth); overflow != 0) {
            HoldOthers(weights, added);
            return overflow;
        }
        if (moved == 0 || !Overlap(weights[moved], weights[moved - 1])) {
            break;
        }
        weights[moved - 1].target = *weights[moved].target + Touching(weights[moved], weights[moved - 1]);
    }
    for (size_t moved = added;; ++moved) {
        if (const float overflow = Overflow(weights[moved], trayWidth); overflow != 0) {
            HoldOthers(weights, added);
            return overflow;
        }
        if (moved + 1 == weights.size() || !Overlap(weights[moved], weights[moved + 1])) {
            return 0;
        }
        weights[moved + 1].target = *weights[moved].target - Touching(weights[moved], weights[moved + 1]);
    }
}

} // namespace

float Overflow(const TrayWeight& weight, int trayWidth)
{
    const float x = WhereIs(weight);
    const auto half = static_cast<float>(Half(weight.height));
    const auto width = static_cast<float>(trayWidth);
    if (width < x + half) {
        return width - (x + half);
    }
    if (x - half < 0) {
        return half - x;
    }
    return 0;
}

void Settle(std::vector<TrayWeight>& weights, size_t added, int trayWidth)
{
    std::ranges::stable_sort(weights, std::ranges::greater{}, &TrayWeight::x);
    const auto found = std::ranges::find(weights, added, &TrayWeight::id);
    if (found == weights.end()) {
        return;
    }
    const auto index = static_cast<size_t>(found - weights.begin());
    TrayWeight& newcomer = weights[index];
    newcomer.target = newcomer.x;
    // Each try moves the new weight back by what stuck out; a full tray never stops sticking out.
    const size_t tries = 2 * weights.size() + 2;
    for (size_t attempt = 0; attempt < tries; ++attempt) {
        const float overflow = PushNeighbours(weights, index, trayWidth);
        if (overflow == 0) {
            return;
        }
        *newcomer.target += overflow;
    }
}

float RandomStartSize(TF50::TRandom& random)
{
    const int steps = TF50::Truncate(random.NextReal() * kSizeSteps);
    return static_cast<float>(steps + kSmallestSize) / kPercent;
}

float Spread(std::span<const float> totals)
{
    if (totals.empty()) {
        return 0;
    }
    const auto [lightest, heaviest] = std::ranges::minmax_element(totals);
    return *heaviest - *lightest;
}

TF50::TString Verdict(std::span<const float> totals, float acceptedDifference)
{
    const float spread = Spread(totals);
    // Level scripts and players know the words as they are.
    const char* const word = spread < acceptedDifference ? "good" : "looser";
    return TF50::TString::Format("%s, the max diference is %2.2f, your diference is %2.2f", word,
                                 acceptedDifference, spread);
}

} // namespace ZKT::Mass
