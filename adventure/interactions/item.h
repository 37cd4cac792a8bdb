#pragma once

#include "adventure/conditions.h"
#include "adventure/interactions/interacion.h"
#include "framework/display/displayhandle.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

/// The item that stands for the empty hand. It is in no inventory and is never used up.
inline constexpr const char* kBareHandName = "w_w";

using ItemPicture = Core::DisplayHandle<Core::DisplayObject>;

/// An item or tool as one level knows it. The player has it while its picture is visible.
///
/// The item owns its picture until the inventory's item box takes it. There the items of all open levels
/// share it, and any of them may find it gone.
class Item : public Interacion {
    TF50_CLASS(Item, Interacion);

public:
    /// Names the picture after the item, and shows it only if the item is `owned`.
    Item(TString name, ItemKind kind, ItemPicture picture, bool owned, TString fxName);

    ItemKind GetKind() const { return m_kind; }
    TString GetConditionPrefix() const { return ConditionPrefix(m_kind); }

    /// Null when the item has no picture, or has lost it.
    Core::DisplayObject* GetDisplayObject() const;
    /// Names the picture after the item, and hides it while the item is pending.
    void SetDisplayObject(ItemPicture picture);
    /// Likewise for a picture in the hand, which counts as the item's only until it is destroyed.
    void SetCarriedPicture(Core::DisplayObject& picture);
    void ForgetCarriedPicture() { m_carriedPicture.Reset(); }
    void PlacePictureIn(Core::DisplayObjectContainer& container) { m_picture.PlaceIn(container); }
    /// False without a picture, and for the placeholder of an item that the item files do not list.
    bool HasRealPicture() const;

    /// Whether the player owns the item, or did once.
    bool IsCollected() const { return WasCollected(m_kind, GetName()); }
    /// Takes an item from the player for good, and fades its picture out. A tool is not affected.
    void UseUp();
    /// Shows the picture while the player owns the item and has not used it up, and hides it otherwise.
    void Refresh();

    bool IsDone() const override;
    void OnDone() override {}
    /// Records that the player owns it.
    void SetCondition() override;

private:
    void Label(Core::DisplayObject& picture) const;

    ItemKind m_kind;
    ItemPicture m_picture;
    Core::ObjectRef<Core::DisplayObject> m_carriedPicture;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
