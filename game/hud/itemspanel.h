#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::Nuvra {

/// The frame around the inventory's item box. It turns the box's pages, and shows its children "prevButton"
/// and "nextButton" while there is a page to turn to.
class ItemsPanel : public Core::DisplayObjectContainer {
    TF50_CLASS(ItemsPanel, DisplayObjectContainer);

public:
    /// Takes in the game's item box, and destroys the one that was shown before.
    void SetItemBox(Core::DisplayObjectContainer& box);
    Core::DisplayObjectContainer* GetItemBox() const { return m_itemBox.Get(); }

    /// Lays out the present page, or the last one if that page is gone.
    void Refresh();
    void PreviousPage();
    void NextPage();

    /// The slot of the item in the player's hand is drawn empty, so that the item is drawn once, at the
    /// pointer. Its picture stays where it is, shown and opaque, since that is what says that the item is
    /// owned. The slot shows it again once the hand holds something else, or nothing (an empty name).
    void EmptySlotOfHeldItem(const TString& held);
    bool LeavesSlotEmpty(const Core::DisplayObject& picture) const { return m_emptySlot == &picture; }

    int CountVisibleItems() const;
    /// Pages count from 0.
    int GetPage() const { return m_page; }
    int LastPage() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    void Draw(const TDrawInfo& parentInfo) override;

private:
    Core::ObjectRef<Core::DisplayObjectContainer> m_itemBox;
    Core::ObjectRef<Core::DisplayObject> m_nextButton;
    Core::ObjectRef<Core::DisplayObject> m_previousButton;
    Core::ObjectRef<Core::DisplayObject> m_emptySlot;
    int m_page = 0;
};

} // namespace ZKT::Nuvra
