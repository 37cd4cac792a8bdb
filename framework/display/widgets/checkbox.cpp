#include "framework/display/widgets/checkbox.h"

#include "core/script/windowstyle.h"
#include "framework/display/widgets/simplebuttonstate.h"
#include "framework/objectref.h"

#include <map>

namespace ZKT::Core {
namespace {

/// The box of each group that was selected last.
std::map<TString, ObjectRef<CheckBox>>& CheckBoxGroups()
{
    static std::map<TString, ObjectRef<CheckBox>> groups;
    return groups;
}

} // namespace

CheckBox::CheckBox()
{
    m_icon.SetOrigin({});
    m_icon.SetVisible(false);
}

void CheckBox::SetSelected(bool selected)
{
    if (selected && !m_group.IsEmpty()) {
        if (CheckBox* const previous = GetSelectedInGroup(m_group)) {
            previous->SetSelected(false);
        }
        CheckBoxGroups()[m_group] = this;
    }
    m_checked = selected;
    m_icon.SetVisible(selected);
}

CheckBox* CheckBox::GetSelectedInGroup(const TString& group)
{
    const auto found = CheckBoxGroups().find(group);
    return found != CheckBoxGroups().end() ? found->second.Get() : nullptr;
}

void CheckBox::InitFromLua(const TWindowStyle& style)
{
    SimpleButton::InitFromLua(style);
    if (const auto icon = style.GetTable("selectedIcon")) {
        m_icon.InitFromLua(*icon);
    }
    SetGroup(style.GetString("group"));
    SetSelected(style.GetBool("selected"));
}

void CheckBox::Draw(const TDrawInfo& parentInfo)
{
    DisplayObject* const look = GetStateObject(GetVisualState());
    if (!look || !IsDrawn()) {
        return;
    }
    const TDrawInfo info = CombineDrawInfo(GetDrawInfo(), parentInfo, true);
    const auto* const plainLook = ObjectCast<SimpleButtonState>(look);
    if (!plainLook) {
        look->Draw(info);
        m_icon.Draw(info);
        return;
    }

    // The icon lies between the picture and the label.
    const TDrawInfo lookInfo = CombineDrawInfo(look->GetDrawInfo(), info, true);
    if (Bitmap* const picture = plainLook->GetImageBitmap()) {
        picture->Draw(lookInfo);
    }
    m_icon.Draw(info);
    if (Text* const label = plainLook->GetLabel()) {
        label->Draw(lookInfo);
    }
}

void CheckBox::OnClick()
{
    if (GetSelectedInGroup(m_group) != this) {
        SetSelected(!IsSelected());
    }
}

} // namespace ZKT::Core
