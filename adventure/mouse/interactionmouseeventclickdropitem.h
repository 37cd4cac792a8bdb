#pragma once

#include "adventure/mouse/interactionmouseeventnormal.h"
#include "framework/display/displayobject.h"
#include "framework/objectref.h"

#include <memory>
#include <set>

namespace ZKT::FreeNavigationLibrary::Interactions {

/// The handler of a scene in which some objects, its "clickDropItems", are carried instead of collected. One
/// click picks such an object up; the next uses it on a target or returns it to its place.
class InteractionMouseEventClickDropItem : public InteractionMouseEventNormal {
    TF50_CLASS(InteractionMouseEventClickDropItem, InteractionMouseEventNormal);

public:
    static constexpr const char* kFactoryName = "ExtendedClickDropItem";

    void Configure(const TLuaTable& table, States::InteractiveLevel& level) override;
    bool Release(const TPoint& point) override;

protected:
    bool CheckItemTwoAssetsInteracions(const TPoint& point) override;
    bool CheckAvailableItems(const TPoint& point) override;

private:
    void PickUp(Core::DisplayObject& object, Item& item);
    std::unique_ptr<Core::DisplayObject> CreateIcon(const Core::DisplayObject& object,
                                                    const Item& item) const;

    std::set<TString> m_clickDropNames;
    Core::ObjectRef<Core::DisplayObject> m_heldObject;
    Item* m_heldItem = nullptr;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
