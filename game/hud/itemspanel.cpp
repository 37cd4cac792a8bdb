#include "game/hud/itemspanel.h"

#include "adventure/inventory/uiitems.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

int GetPageSize()
{
    return NuvraGame::Instance()->GetItemsBar().GetPageSize();
}

} // namespace

void ItemsPanel::PostChildrenInit(const TWindowStyle&)
{
    m_nextButton = FindChildByName("nextButton");
    m_previousButton = FindChildByName("prevButton");
    Refresh();
}

void ItemsPanel::SetItemBox(DisplayObjectContainer& box)
{
    if (m_itemBox != &box) {
        if (m_itemBox) {
            RemoveChild(*m_itemBox);
        }
        NuvraGame::Instance()->GetItemsBar().PlaceItemBoxIn(*this);
        m_itemBox = box;
    }
    Refresh();
}

void ItemsPanel::Refresh()
{
    if (!m_itemBox) {
        return;
    }
    const int lastPage = LastPage();
    m_page = std::min(m_page, lastPage);
    NuvraGame& game = *NuvraGame::Instance();
    if (game.GetCurrentLevel()) {
        game.GetItemsBar().Layout(*m_itemBox, GetPageSize() * m_page);
    }
    if (m_previousButton) {
        m_previousButton->SetVisible(m_page != 0);
    }
    if (m_nextButton) {
        m_nextButton->SetVisible(m_page != lastPage);
    }
}

void ItemsPanel::Update()
{
    const Core::ObjectRef self(this);
    DisplayObjectContainer::Update();
    // Items come and go without a word to the panel, and the inventory then lays out its first page.
    if (self && IsVisible()) {
        Refresh();
    }
}

void ItemsPanel::PreviousPage()
{
    if (m_itemBox && m_page > 0) {
        --m_page;
        Refresh();
    }
}

void ItemsPanel::NextPage()
{
    if (m_itemBox && m_page < LastPage()) {
        ++m_page;
        Refresh();
    }
}

void ItemsPanel::EmptySlotOfHeldItem(const TString& held)
{
    Core::DisplayObject* const picture =
        m_itemBox && !held.IsEmpty() ? m_itemBox->FindChildByName(held) : nullptr;
    // A picture that fades out went with the item, used up, and is not to come back for its last moments.
    if (picture || !m_emptySlot || !m_emptySlot->IsFadingOut()) {
        m_emptySlot = picture;
    }
}

void ItemsPanel::Draw(const TDrawInfo& parentInfo)
{
    Core::DisplayObject* const hidden = m_emptySlot && m_emptySlot->IsVisible() ? m_emptySlot.Get() : nullptr;
    if (hidden) {
        hidden->SetVisible(false);
    }
    DisplayObjectContainer::Draw(parentInfo);
    if (hidden) {
        hidden->SetVisible(true);
    }
}

int ItemsPanel::CountVisibleItems() const
{
    const auto isVisible = [](const auto& item) { return item->IsVisible(); };
    return m_itemBox ? static_cast<int>(std::ranges::count_if(m_itemBox->GetChildren(), isVisible)) : 0;
}

int ItemsPanel::LastPage() const
{
    const int items = CountVisibleItems();
    const int pageSize = GetPageSize();
    return items > 0 && pageSize > 0 ? (items - 1) / pageSize : 0;
}

} // namespace ZKT::Nuvra
