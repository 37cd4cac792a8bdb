#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/event.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Nuvra {
class MultiItem;
namespace States {
class Scene;
}
} // namespace ZKT::Nuvra

namespace ZKT::Nuvra::Panels {

/// A panel of the status bar's content box that shows the multi-items of a scene. The scene speaks to it in
/// the names of its objects: "ring_2" is part 2 of the item "ring".
class MultiItemCommon : public Core::DisplayObjectContainer {
    TF50_CLASS(MultiItemCommon, DisplayObjectContainer);

public:
    static TString ItemNameOf(const TString& objectName);
    static int PartNumberOf(const TString& objectName);

    void SetOwnerScene(States::Scene& scene);
    /// Makes the item that the object is a part of, with all its parts, unless the panel has it.
    void AddMultiItem(const TString& objectName);
    /// The player clicked that object.
    void FindPart(const TString& objectName);
    /// Destroys the items, and whatever else the panel holds.
    virtual void ClearItems();

    std::vector<MultiItem*> GetItems() const;
    /// True for an empty panel.
    bool AllItemsOwnedOrUsed() const;
    bool AnyItemInFlight() const;
    /// What the player calls the first item; empty when there is none.
    TString FirstItemLabel() const;
    /// Every item is done, and the last part has landed.
    Core::Event0<>& Completed() { return m_completed; }

    void InitFromLua(const TWindowStyle& style) override;
    void SetVisible(bool visible) override;

protected:
    virtual std::unique_ptr<MultiItem> CreateItem(const TString& name) const = 0;
    /// Spreads the items evenly over the panel's width.
    virtual void Layout();

    /// The owner scene or, once that is gone, the current one; null when there is neither.
    States::Scene* GetScene() const;
    /// Keeps the items' pictures for the dialog that shows what was found.
    void RetainItemImages() const;

private:
    MultiItem* FindItem(const TString& name) const;
    MultiItem& AddItem(const TString& name);
    void OnItemComplete();

    Core::Event0<> m_completed;
    Core::ObjectRef<States::Scene> m_scene;
    float m_width = 0;
};

} // namespace ZKT::Nuvra::Panels
