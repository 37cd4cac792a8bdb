#pragma once

#include "framework/display/widgets/textfield.h"

namespace ZKT::Core {

/// A text field whose first text is a prompt. It goes at the first click on the field, or at the first key or
/// character that the field accepts.
class CustomTextField : public TextField {
    TF50_CLASS(CustomTextField, TextField);

public:
    bool OnKeyDown(int key, int modifiers) override;
    bool OnChar(const TString& text) override;
    bool OnMouseUp(const TPoint& point) override;

private:
    void ClearPrompt();

    bool m_cleared = false;
};

} // namespace ZKT::Core
