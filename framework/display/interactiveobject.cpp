#include "framework/display/interactiveobject.h"

#include "core/script/windowstyle.h"

namespace ZKT::Core {

void InteractiveObject::InitFromLua(const TWindowStyle& style)
{
    DisplayObject::InitFromLua(style);
    SetEnabled(style.GetBool("enabled", true));
}

void InteractiveObject::SetEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool InteractiveObject::IsEnabled() const
{
    return m_enabled;
}

bool InteractiveObject::DispatchMouseUp(const TPoint& point)
{
    return TakesInput() && OnMouseUp(point);
}

bool InteractiveObject::DispatchMouseDown(const TPoint& point)
{
    return TakesInput() && OnMouseDown(point);
}

bool InteractiveObject::DispatchMouseMove(const TPoint& point)
{
    return TakesInput() && OnMouseMove(point);
}

bool InteractiveObject::DispatchMouseOther(const TPoint& point)
{
    return TakesInput() && OnMouseOther(point);
}

bool InteractiveObject::OnMouseUp(const TPoint&)
{
    return false;
}

bool InteractiveObject::OnMouseDown(const TPoint&)
{
    return false;
}

bool InteractiveObject::OnMouseMove(const TPoint&)
{
    return false;
}

bool InteractiveObject::OnMouseOther(const TPoint&)
{
    return false;
}

bool InteractiveObject::OnKeyUp(int)
{
    return false;
}

bool InteractiveObject::OnKeyDown(int, int)
{
    return false;
}

bool InteractiveObject::OnChar(const TString&)
{
    return false;
}

bool InteractiveObject::HandleText(const TString&)
{
    return false;
}

void InteractiveObject::DispatchMouseCancel()
{
    OnMouseCancel();
}

void InteractiveObject::OnMouseCancel() {}

void InteractiveObject::OnCaptureLost() {}

void InteractiveObject::OnFocusGained(InteractiveObject*) {}

void InteractiveObject::OnFocusLost(InteractiveObject*) {}

} // namespace ZKT::Core
