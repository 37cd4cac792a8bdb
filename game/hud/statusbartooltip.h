#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Core {
class Text;
}

namespace ZKT::Nuvra {

/// A line of explanation on a ribbon, centred on its position. It fades in and out, and takes no input.
class StatusBarTooltip : public Core::DisplayObjectContainer {
    TF50_CLASS(StatusBarTooltip, DisplayObjectContainer);

public:
    StatusBarTooltip();

    /// Does nothing while a tip is shown.
    void Show(const TString& text);
    void Hide() { m_shown = false; }

    void Update() override;

private:
    Core::Text& m_text;
    bool m_shown = false;
};

} // namespace ZKT::Nuvra
