#include "adventure/mouse/interactionmouseeventclickdropitem.h"

#include "adventure/interactions/interactionmanager.h"
#include "adventure/states/interactivelevel.h"
#include "core/script/luatable.h"
#include "framework/display/bitmap.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

void InteractionMouseEventClickDropItem::Configure(const TLuaTable& table, States::InteractiveLevel& level)
{
    InteractionMouseEventNormal::Configure(table, level);
    for (const TString& name : table.GetTableOrEmpty("clickDropItems").Strings()) {
        if (!name.IsEmpty()) {
            m_clickDropNames.insert(name);
        }
    }
}

bool InteractionMouseEventClickDropItem::Release(const TPoint& point)
{
    return !m_heldObject && InteractionMouseEventNormal::Release(point);
}

bool InteractionMouseEventClickDropItem::CheckAvailableItems(const TPoint& point)
{
    for (const auto& [object, item] : GetLevel()->GetAvailableItems()) {
        if (m_clickDropNames.contains(object->GetName()) && object->IsVisibleInHierarchy() &&
            CanPick(*object, point)) {
            PickUp(*object, *item);
            return true;
        }
    }
    return InteractionMouseEventNormal::CheckAvailableItems(point);
}

void InteractionMouseEventClickDropItem::PickUp(Core::DisplayObject& object, Item& item)
{
    States::InteractiveLevel& level = *GetLevel();
    m_heldObject = object;
    m_heldItem = &item;
    auto icon = CreateIcon(object, item);
    PlayFoundSound();
    object.SetVisible(false);

    AnnounceFind(item, object.GetName());
    RunFoundAction(item);
    if (level.GetAvailableItems().empty()) {
        level.RunAction(States::LevelEvent::AllItemsFound);
    }

    if (level.GetSelectedItem()) {
        level.ReleaseHeldItem();
    }
    if (icon && level.GetHand()) {
        Core::DisplayObject& carried = level.GetHand()->AddChild(std::move(icon));
        item.SetCarriedPicture(carried);
        carried.SetVisible(true);
    }
}

/// An item that the item files have no picture for is carried as it looks in the scene.
std::unique_ptr<Core::DisplayObject>
InteractionMouseEventClickDropItem::CreateIcon(const Core::DisplayObject& object, const Item& item) const
{
    const auto* const container = Core::ObjectCast<Core::DisplayObjectContainer>(&object);
    const Core::Bitmap* const look = container ? container->GetChildAt<Core::Bitmap>(0) : nullptr;
    if (item.HasRealPicture() || !look) {
        return GetLevel()->GetInteractions().CreateMouseItemPicture(item.GetName());
    }
    auto icon = std::make_unique<Core::DisplayObjectContainer>();
    icon->EmplaceChild<Core::Bitmap>(look->GetImage()).SetName(item.GetName());
    return icon;
}

bool InteractionMouseEventClickDropItem::CheckItemTwoAssetsInteracions(const TPoint& point)
{
    if (!m_heldObject) {
        return InteractionMouseEventNormal::CheckItemTwoAssetsInteracions(point);
    }
    States::InteractiveLevel& level = *GetLevel();
    const size_t targetsBefore = level.GetTargets().GetCount();
    InteractionMouseEventNormal::CheckItemTwoAssetsInteracions(point);
    const bool used = level.GetTargets().GetCount() < targetsBefore;

    Core::DisplayObject* const object = std::exchange(m_heldObject, nullptr).Get();
    std::exchange(m_heldItem, nullptr)->ForgetCarriedPicture();
    if (object && used) {
        m_clickDropNames.erase(object->GetName());
        level.RemoveAvailableItem(*object);
    } else if (object) {
        object->SetVisible(true);
    }
    return true;
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
