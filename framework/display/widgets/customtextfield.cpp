#include "framework/display/widgets/customtextfield.h"

namespace ZKT::Core {

bool CustomTextField::OnKeyDown(int key, int modifiers)
{
    if (!m_cleared) {
        if (!TextField::OnKeyDown(key, modifiers)) {
            return false;
        }
        ClearPrompt();
    }
    return TextField::OnKeyDown(key, modifiers);
}

bool CustomTextField::OnChar(const TString& text)
{
    // Asked ahead, as the prompt's length does not count against the field's limit.
    if (!m_cleared && Accepts(text.CharAt(0))) {
        ClearPrompt();
    }
    return TextField::OnChar(text);
}

bool CustomTextField::OnMouseUp(const TPoint& point)
{
    if (m_cleared || !HitTestGlobalPoint(point, kHitAnyPixel)) {
        return false;
    }
    ClearPrompt();
    return true;
}

void CustomTextField::ClearPrompt()
{
    m_cleared = true;
    SetLabel({});
}

} // namespace ZKT::Core
