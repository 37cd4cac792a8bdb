#pragma once

#include "adventure/interactions/item.h"

#include <set>

namespace ZKT::Nuvra {

namespace States {
class NuvraLevel;
}

/// The items and tools among the objects of a search, from the start of the search until the player owns
/// them. An immediately rewarded one is given at its find, and the others when the scene ends.
class SearchRewards {
public:
    using Item = FreeNavigationLibrary::Interactions::Item;
    using ItemKind = FreeNavigationLibrary::ItemKind;

    explicit SearchRewards(States::NuvraLevel& level) : m_level(level) {}

    /// Has the level create the item, unseen. One that is owned or used up is not created.
    void Add(const TString& name, ItemKind kind);
    void Forget(const TString& name) { m_pending.erase(name); }

    /// Shows the pending item or tool of that name, and answers it; null when there is none.
    Item* RevealFoundItem(const TString& name);
    /// Hides the picture of an item that was just found until its flight is over, or else until the scene
    /// is. True when the item is an immediately rewarded one, which the player owns from now on.
    bool SendOnItsWay(Item& item);
    /// A flight has ended: shows the item that was waiting for that.
    void FinishPendingReward();
    /// Brings back what an earlier visit has found but not handed over.
    void RestoreFoundItem(const TString& name);
    void GiveFoundItem(Item& item);
    void GiveAllPendingItems();

private:
    Item* FindItem(const TString& name) const;
    void RevealIfTool(const Item& item);

    // Items are known by name, since the level may delete any of them.
    States::NuvraLevel& m_level;
    std::set<TString> m_pending;
    TString m_pendingReward;
};

} // namespace ZKT::Nuvra
