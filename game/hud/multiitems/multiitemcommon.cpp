#include "game/hud/multiitems/multiitemcommon.h"

#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "game/hud/currentscene.h"
#include "game/hud/multiitems/multiitem.h"
#include "game/hud/statusbar.h"

#include <algorithm>

namespace ZKT::Nuvra::Panels {

TString MultiItemCommon::ItemNameOf(const TString& objectName)
{
    const int separator = objectName.FindLast("_");
    return separator > 0 ? objectName.Substr(0, separator) : objectName;
}

int MultiItemCommon::PartNumberOf(const TString& objectName)
{
    const int separator = objectName.FindLast("_");
    return separator == 0 ? 0 : objectName.Substr(separator + 1).ToInt();
}

void MultiItemCommon::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    m_width = style.GetFloat("w");
}

void MultiItemCommon::SetVisible(bool visible)
{
    DisplayObjectContainer::SetVisible(visible);
    for (MultiItem* const item : GetItems()) {
        item->SetVisible(visible);
    }
}

void MultiItemCommon::SetOwnerScene(States::Scene& scene)
{
    m_scene = scene;
}

States::Scene* MultiItemCommon::GetScene() const
{
    return m_scene ? m_scene.Get() : CurrentScene().get();
}

std::vector<MultiItem*> MultiItemCommon::GetItems() const
{
    return GetChildrenOfKind<MultiItem>();
}

MultiItem* MultiItemCommon::FindItem(const TString& name) const
{
    const std::vector<MultiItem*> items = GetItems();
    const auto found = std::ranges::find(items, name, &MultiItem::GetName);
    return found != items.end() ? *found : nullptr;
}

void MultiItemCommon::AddMultiItem(const TString& objectName)
{
    const TString name = ItemNameOf(objectName);
    if (!FindItem(name)) {
        AddItem(name).AddAllParts();
        Layout();
    }
}

MultiItem& MultiItemCommon::AddItem(const TString& name)
{
    MultiItem& item = AddChild(CreateItem(name));
    item.Completed().Add(this, &MultiItemCommon::OnItemComplete);
    return item;
}

void MultiItemCommon::ClearItems()
{
    RemoveAllChildren();
}

void MultiItemCommon::Layout()
{
    const std::vector<MultiItem*> items = GetItems();
    const float spacing = m_width / static_cast<float>(items.size() + 1);
    float x = 0;
    for (MultiItem* const item : items) {
        x += spacing;
        item->SetPosition(x, 0);
    }
}

void MultiItemCommon::FindPart(const TString& objectName)
{
    if (MultiItem* const item = FindItem(ItemNameOf(objectName))) {
        item->FindPart(PartNumberOf(objectName));
    }
    OnItemComplete();
}

bool MultiItemCommon::AllItemsOwnedOrUsed() const
{
    return std::ranges::all_of(GetItems(), &MultiItem::IsOwnedOrUsed);
}

bool MultiItemCommon::AnyItemInFlight() const
{
    return std::ranges::any_of(GetItems(), &MultiItem::HasFlights);
}

TString MultiItemCommon::FirstItemLabel() const
{
    const std::vector<MultiItem*> items = GetItems();
    if (items.empty()) {
        return {};
    }
    return TPlatform::Instance()->GetStringTable().GetString("object_" + items.front()->GetName());
}

void MultiItemCommon::OnItemComplete()
{
    if (!AllItemsOwnedOrUsed() || AnyItemInFlight()) {
        return;
    }
    m_completed.Invoke();
    RetainItemImages();
    NuvraGame& game = *NuvraGame::Instance();
    game.PushNavLevel("popups/general/dialog_leaving_multi.lua");
    if (StatusBar* const statusBar = game.GetStatusBar()) {
        statusBar->ForceShow(true);
    }
}

void MultiItemCommon::RetainItemImages() const
{
    States::Scene::ClearFoundItemImages();
    for (const MultiItem* const item : GetItems()) {
        States::Scene::RetainFoundItemImage(TTexture::Get("level/common/items/" + item->GetName()));
    }
}

} // namespace ZKT::Nuvra::Panels
