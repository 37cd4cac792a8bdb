#include "game/scenes/hidden/searchrewards.h"

#include "adventure/interactions/interactionmanager.h"
#include "adventure/inventory/uiitems.h"
#include "framework/display/bitmap.h"
#include "game/hud/statusbar.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/shell/nuvragame.h"

#include <utility>

namespace ZKT::Nuvra {

namespace {

bool IsImmediatelyRewarded(const TString& name)
{
    return NuvraGame::Instance()->GetRewardedItemRegistry().Contains(name);
}

void ShowPicture(const SearchRewards::Item& item, bool visible)
{
    if (Core::DisplayObject* const picture = item.GetDisplayObject()) {
        picture->SetVisible(visible);
    }
}

void RetainPicture(const SearchRewards::Item& item)
{
    if (const auto* const picture = Core::ObjectCast<Core::Bitmap>(item.GetDisplayObject())) {
        States::Scene::RetainFoundItemImage(picture->GetImage());
    }
}

} // namespace

void SearchRewards::Add(const TString& name, ItemKind kind)
{
    if (m_level.GetInteractions().CreateItem(name, kind)) {
        m_pending.insert(name);
    }
}

SearchRewards::Item* SearchRewards::RevealFoundItem(const TString& name)
{
    Item* const item = m_pending.contains(name) ? FindItem(name) : nullptr;
    if (!item) {
        return nullptr;
    }
    NuvraGame& game = *NuvraGame::Instance();
    ShowPicture(*item, true);
    if (item->GetKind() == ItemKind::Tool) {
        game.GetProgress().eventFlags.Set(EventFlag::WordMarkedFound);
    } else {
        game.GetItemsBar().Refresh();
    }
    item->Execute(nullptr);
    return item;
}

bool SearchRewards::SendOnItsWay(Item& item)
{
    const bool rewarded = IsImmediatelyRewarded(item.GetName());
    if (const Item* const waiting = FindItem(m_pendingReward)) {
        ShowPicture(*waiting, rewarded);
        RevealIfTool(*waiting);
    }
    ShowPicture(item, false);
    if (rewarded) {
        m_pendingReward = item.GetName();
        GiveFoundItem(item);
    } else {
        RetainPicture(item);
    }
    return rewarded;
}

void SearchRewards::FinishPendingReward()
{
    if (const Item* const item = FindItem(std::exchange(m_pendingReward, {}))) {
        ShowPicture(*item, true);
        NuvraGame::Instance()->GetItemsBar().Refresh();
        RevealIfTool(*item);
    }
}

void SearchRewards::RestoreFoundItem(const TString& name)
{
    if (IsImmediatelyRewarded(name)) {
        RevealFoundItem(name);
    } else if (const Item* const item = FindItem(name)) {
        RetainPicture(*item);
    }
}

void SearchRewards::GiveFoundItem(Item& item)
{
    if (m_pending.erase(item.GetName()) > 0) {
        item.SetCondition();
    }
}

void SearchRewards::GiveAllPendingItems()
{
    for (const TString& name : m_pending) {
        if (Item* const item = FindItem(name)) {
            item->SetCondition();
            if (item->GetKind() != ItemKind::Tool) {
                ShowPicture(*item, true);
            }
        }
    }
}

SearchRewards::Item* SearchRewards::FindItem(const TString& name) const
{
    return name.IsEmpty() ? nullptr : m_level.GetInteractions().Find<Item>(name);
}

void SearchRewards::RevealIfTool(const Item& item)
{
    if (StatusBar* const statusBar = m_level.GetStatusBar(); statusBar && item.GetKind() == ItemKind::Tool) {
        statusBar->RevealLinkedObjects(&m_level);
    }
}

} // namespace ZKT::Nuvra
