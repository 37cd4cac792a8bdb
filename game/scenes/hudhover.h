#pragma once

#include "core/foundation/rect.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Core {
class DisplayObject;
class Text;
} // namespace ZKT::Core

namespace ZKT::Nuvra {

/// Shows, beside the pointer, the name of the status bar's item that it rests on.
class HudHover {
public:
    void Clear() { m_items.clear(); }
    /// Takes a visible item whose name is not listed yet.
    void Add(Core::DisplayObject& item);
    /// Takes any item.
    void Append(Core::DisplayObject& item);

    /// Moves the label's parent to the pointer, and shows or hides the label.
    void Update(Core::Text& label, const Core::DisplayObject& statusBar, const TPoint& mouse);

private:
    const Core::DisplayObject* FindHoveredItem(const TPoint& mouse) const;

    std::vector<Core::ObjectRef<Core::DisplayObject>> m_items;
    TString m_shownName;
};

} // namespace ZKT::Nuvra
