#pragma once

#include "framework/object.h"

#include <set>

namespace ZKT::Nuvra {

/// The items that go to the inventory as soon as they are found in a search. A script names each of them
/// with `RegisterImmediatelyRewardedItem(name)`.
class RewardedItemRegistry {
public:
    /// The script is optional.
    explicit RewardedItemRegistry(const TString& scriptFile);

    bool Contains(const TString& name) const { return m_names.contains(name); }

private:
    std::set<TString> m_names;
};

} // namespace ZKT::Nuvra
