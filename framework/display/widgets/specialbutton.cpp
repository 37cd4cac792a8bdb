#include "framework/display/widgets/specialbutton.h"

namespace ZKT::Core {

bool SpecialButton::IsHit(const TPoint& point) const
{
    const DisplayObject* const area = m_borrowedHitArea ? m_borrowedHitArea.Get() : GetHitArea();
    return (area ? area : this)->HitTestGlobalPoint(point, GetHitAlpha());
}

bool SpecialButton::OnMouseMove(const TPoint& point)
{
    if (!TakesInput()) {
        return false;
    }
    const ObjectRef self(this);
    const bool hit = IsHit(point);
    if (hit && !IsOver()) {
        if (SimpleButton* const previous = GetRolledOverButton()) {
            previous->LeaveIfButton(this);
        }
        if (self) {
            OnMouseEnterButton(true);
        }
    } else if (!hit && !IsPressed()) {
        OnMouseLeaveButton();
    }
    return self ? IsOver() : hit;
}

bool SpecialButton::OnMouseUp(const TPoint& point)
{
    if (!EndPress()) {
        return false;
    }
    if (IsOver() && IsHit(point)) {
        SetVisualState(VisualState::Over);
        Raise(ButtonEvent::Click);
        return true;
    }
    PlayStateSound(VisualState::Up);
    if (IsOver()) {
        OnMouseLeaveButton();
    } else {
        SetVisualState(VisualState::Up);
        Raise(ButtonEvent::ReleaseOutside);
    }
    return false;
}

} // namespace ZKT::Core
