#pragma once

#include "framework/display/bitmap.h"
#include "framework/display/widgets/simplebutton.h"

namespace ZKT::Core {

/// A button that a click selects and deselects, and that shows an icon while it is selected. Boxes that share
/// a group name, on whatever screen, are radio buttons. Scripts know it as "ZktCheckBox".
class CheckBox : public SimpleButton {
    TF50_CLASS(CheckBox, SimpleButton);

public:
    CheckBox();

    /// Selecting a box deselects the one of its group that was selected last.
    virtual void SetSelected(bool selected);
    bool IsSelected() const { return m_checked; }

    void SetGroup(const TString& group) { m_group = group; }
    /// The box of the group that was selected last, even if it has been deselected since; or null.
    static CheckBox* GetSelectedInGroup(const TString& group);

    void SetSelectedIconImage(std::shared_ptr<TTexture> image) { m_icon.SetImage(std::move(image)); }
    std::shared_ptr<TTexture> GetSelectedIconImage() const { return m_icon.GetImage(); }
    TDrawInfo& GetSelectedIconDrawInfo() { return m_icon.GetDrawInfo(); }

    void InitFromLua(const TWindowStyle& style) override;
    void Draw(const TDrawInfo& parentInfo) override;

protected:
    void OnClick() override;

private:
    Bitmap m_icon;
    TString m_group;
    bool m_checked = false;
};

/// A check box that a click can deselect even in a group. Scripts know it as "ZktSimpleCheckBox".
class SimpleCheckBox : public CheckBox {
    TF50_CLASS(SimpleCheckBox, CheckBox);

protected:
    void OnClick() override { SetSelected(!IsSelected()); }
};

} // namespace ZKT::Core
