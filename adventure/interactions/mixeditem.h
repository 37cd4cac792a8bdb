#pragma once

#include "adventure/interactions/item.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

/// An item that the player makes by combining two others.
class MixedItem : public Item {
    TF50_CLASS(MixedItem, Item);

public:
    MixedItem(TString name, ItemKind kind, Item& component1, Item& component2, ItemPicture picture,
              bool owned, TString fxName);

    /// Uses up the components and gives the player this item. False, and nothing changes, unless it has a
    /// picture and the player has both.
    bool Combine();

    /// Whether these very objects are the components, in either order.
    bool IsMadeOf(const Item& a, const Item& b) const;
    bool HasComponent(const TString& name) const { return GetOtherComponent(name) != nullptr; }
    /// Null when neither component has that name.
    Item* GetOtherComponent(const TString& name) const;

private:
    Item& m_component1;
    Item& m_component2;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
