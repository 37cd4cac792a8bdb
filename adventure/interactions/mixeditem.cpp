#include "adventure/interactions/mixeditem.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

MixedItem::MixedItem(TString name, ItemKind kind, Item& component1, Item& component2, ItemPicture picture,
                     bool owned, TString fxName)
    : Item(std::move(name), kind, std::move(picture), owned, std::move(fxName)), m_component1(component1),
      m_component2(component2)
{
}

bool MixedItem::Combine()
{
    if (!GetDisplayObject() || !m_component1.IsDone() || !m_component2.IsDone()) {
        return false;
    }
    m_component1.UseUp();
    m_component2.UseUp();
    GetDisplayObject()->SetVisible(true);
    SetCondition();
    return true;
}

bool MixedItem::IsMadeOf(const Item& a, const Item& b) const
{
    return (&a == &m_component1 && &b == &m_component2) || (&a == &m_component2 && &b == &m_component1);
}

Item* MixedItem::GetOtherComponent(const TString& name) const
{
    if (name == m_component1.GetName()) {
        return &m_component2;
    }
    return name == m_component2.GetName() ? &m_component1 : nullptr;
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
