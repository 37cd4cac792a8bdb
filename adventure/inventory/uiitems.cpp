#include "adventure/inventory/uiitems.h"

#include "adventure/interactions/item.h"
#include "adventure/inventory/pagedhorizontalitemaligner.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

Core::DisplayObjectContainer& UIItems::GetItemBox()
{
    if (!m_itemBox) {
        m_itemBox = std::make_unique<Core::DisplayObjectContainer>();
        m_itemBox->SetName("ItemBox");
    }
    return *m_itemBox;
}

void UIItems::PlaceItemBoxIn(Core::DisplayObjectContainer& parent)
{
    if (GetItemBox().GetParent() != &parent) {
        m_itemBox.PlaceIn(parent);
    }
}

ItemAligner& UIItems::GetAligner()
{
    if (!m_aligner) {
        m_aligner = std::make_unique<PagedHorizontalItemAligner>();
    }
    return *m_aligner;
}

void UIItems::AddItem(Item& item)
{
    if (item.GetKind() != ItemKind::Item) {
        return;
    }
    if (GetItemBox().FindChildByName(item.GetName()) != item.GetDisplayObject()) {
        RemovePicture(item.GetName());
    }
    item.PlacePictureIn(GetItemBox());
    Refresh();
}

void UIItems::RemovePicture(const TString& name)
{
    if (Core::DisplayObject* const picture = GetItemBox().FindChildByName(name)) {
        picture->RemoveFromParent();
    }
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
