#include "adventure/states/interactiontargets.h"

#include "core/foundation/random.h"
#include "framework/aspectratioadjuster.h"

#include <algorithm>

namespace ZKT::FreeNavigationLibrary::States {

namespace {

/// A separator and a digit.
constexpr int kSuffixLength = 2;
constexpr int kPrimaryNumber = 1;

} // namespace

bool InteractionTarget::IsShown() const
{
    return primary && primary->IsVisible() && primary->GetParent();
}

TVec2 InteractionTarget::GetHintSpot() const
{
    const auto& adjuster = Core::AspectRatioAdjuster::Instance();
    if (hintPosition != TVec2()) {
        return {hintPosition.x * adjuster.GetScale() + static_cast<float>(adjuster.GetXOffset()),
                hintPosition.y};
    }
    const TVec2 centre = ToVec2(primary->GetGlobalBounds().Centre());
    return {centre.x / adjuster.GetScale(), centre.y};
}

void InteractionTargets::Add(Core::DisplayObject& object, TVec2 hintPosition)
{
    const TString& name = object.GetName();
    const TString key = name.Substr(0, std::max(0, name.Length() - kSuffixLength));
    const auto found = std::ranges::find(m_targets, key, &InteractionTarget::key);
    InteractionTarget& target = found == m_targets.end() ? m_targets.emplace_back() : *found;
    target.key = key;

    const int number = name.Substr(-1).ToInt();
    if (number == kPrimaryNumber) {
        target.primary = object;
        target.hintPosition = hintPosition;
    } else if (number > kPrimaryNumber) {
        target.extras.emplace_back(object);
    }
}

void InteractionTargets::Remove(const TString& key)
{
    const auto found = std::ranges::find(m_targets, key, &InteractionTarget::key);
    if (found != m_targets.end()) {
        m_targets.erase(found);
    }
}

const InteractionTarget* InteractionTargets::FindAt(const TPoint& point, int alphaThreshold) const
{
    const auto found = std::ranges::find_if(m_targets, [&](const InteractionTarget& target) {
        return target.IsShown() && target.primary->IsVisibleInHierarchy() &&
               target.primary->HitTestGlobalPoint(point, alphaThreshold);
    });
    return found == m_targets.end() ? nullptr : &*found;
}

std::optional<TVec2> InteractionTargets::PickHintSpot(TRandom& random) const
{
    std::vector<TVec2> spots;
    for (const InteractionTarget& target : m_targets) {
        if (target.IsShown()) {
            spots.push_back(target.GetHintSpot());
        }
    }
    if (spots.empty()) {
        return std::nullopt;
    }
    return spots[RandomRange(random, 0, static_cast<int>(spots.size()) - 1)];
}

} // namespace ZKT::FreeNavigationLibrary::States
