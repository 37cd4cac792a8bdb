#pragma once

#include "framework/display/widgets/simplebutton.h"
#include "framework/objectref.h"

namespace ZKT::Core {

/// A button whose hit area is placed on the stage, not relative to the button. It stays down while the press
/// is dragged away, and decides on the click where the press is released. Scripts know it as
/// "SpecialZktButton".
class SpecialButton : public SimpleButton {
    TF50_CLASS(SpecialButton, SimpleButton);

public:
    using SimpleButton::SetHitArea;
    /// Makes an object that lives elsewhere in the display tree the hit area, for as long as it exists.
    void SetHitArea(DisplayObject& area) { m_borrowedHitArea = area; }

    bool OnMouseMove(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;

protected:
    bool IsHit(const TPoint& point) const override;

private:
    ObjectRef<DisplayObject> m_borrowedHitArea;
};

} // namespace ZKT::Core
