#pragma once

#include "core/foundation/rect.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Core {
class DisplayObject;
class DisplayObjectContainer;
class Text;
} // namespace ZKT::Core

namespace ZKT::Nuvra {

class NamePlate;

/// Shows the name of the status bar's item that the pointer rests on, on a plate just above the item.
class HudHover {
public:
    void Clear() { m_items.clear(); }
    /// Takes a visible item whose name is not listed yet.
    void Add(Core::DisplayObject& item);
    /// Takes any item.
    void Append(Core::DisplayObject& item);

    /// Moves the label's parent to the pointer, shows or hides the label, and puts it above the item.
    void Update(Core::Text& label, const Core::DisplayObject& statusBar, const TPoint& mouse);
    /// Takes the name and its plate away.
    void Hide(Core::Text& label);

private:
    const Core::DisplayObject* FindHoveredItem(const TPoint& mouse) const;
    NamePlate& PlateIn(Core::DisplayObjectContainer& holder);
    void PlaceAbove(const Core::DisplayObject& item, Core::Text& label, NamePlate& plate) const;

    std::vector<Core::ObjectRef<Core::DisplayObject>> m_items;
    Core::ObjectRef<NamePlate> m_plate;
    TString m_shownName;
};

} // namespace ZKT::Nuvra
