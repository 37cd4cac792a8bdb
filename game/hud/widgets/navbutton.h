#pragma once

#include "framework/display/widgets/simplebutton.h"
#include "framework/objectref.h"
#include "game/shell/cursorid.h"

#include <map>

namespace ZKT::Nuvra {

/// A way out of a scene, or into a part of it. It shows a cursor of its own, and takes the held items that
/// its "requiredItems" list, each for a condition.
class NavButton : public Core::SimpleButton {
    TF50_CLASS(NavButton, SimpleButton);

public:
    /// The navigation button under the pointer, or null.
    static NavButton* GetHovered() { return s_hovered.Get(); }

    void InitFromLua(const TWindowStyle& style) override;

protected:
    void OnPress() override;
    void OnRollOver() override { s_hovered = this; }
    void OnRollOut() override { s_hovered.Reset(); }
    void OnDragOver() override { s_hovered = this; }
    void OnDragOut() override { s_hovered.Reset(); }
    void RunAction(Core::ButtonEvent event) override;

private:
    void ShowCursor() const;

    static inline Core::ObjectRef<NavButton> s_hovered;

    TString m_cursorImage;
    TPoint m_hotSpot{1, 1};
    CursorId m_cursorId = CursorId::Up;
    std::map<TString, TString> m_requiredItems; // the condition that each item gives
};

} // namespace ZKT::Nuvra
