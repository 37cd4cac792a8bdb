#pragma once

#include "adventure/inventory/itemaligner.h"
#include "framework/display/displayhandle.h"

#include <memory>

namespace ZKT::FreeNavigationLibrary::Interactions {

class Item;

/// The inventory: one container for the whole game, the item box, that holds the items' pictures. Those of
/// items that the player has yet to find are in it too, hidden.
class UIItems {
public:
    /// The container "ItemBox". A new one is made when its parent has destroyed the last.
    Core::DisplayObjectContainer& GetItemBox();
    /// Hands the item box to the panel that shows it.
    void PlaceItemBoxIn(Core::DisplayObjectContainer& parent);
    /// Leaves the item box to its parent, and starts an empty one.
    void DetachContainers() { m_itemBox = nullptr; }

    /// A `PagedHorizontalItemAligner` until another is set.
    ItemAligner& GetAligner();
    void SetAligner(std::unique_ptr<ItemAligner> aligner) { m_aligner = std::move(aligner); }
    void LoadConfig(const TString& fileName) { GetAligner().LoadConfig(fileName); }
    int GetPageSize() { return GetAligner().GetSettings().numberOfVisibleItems; }

    void Layout(Core::DisplayObjectContainer& container, int first) { GetAligner().Align(container, first); }
    /// Lays the item box out from its first picture.
    void Refresh() { Layout(GetItemBox(), 0); }

    /// Puts an item's picture into the box, in place of one of that name. Tools stay out.
    void AddItem(Item& item);
    /// Destroys the picture of that name, if there is one.
    void RemovePicture(const TString& name);

private:
    Core::DisplayHandle<Core::DisplayObjectContainer> m_itemBox;
    std::unique_ptr<ItemAligner> m_aligner;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
