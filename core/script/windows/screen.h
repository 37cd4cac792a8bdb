#pragma once

#include "core/foundation/color.h"
#include "core/script/windows/modalwindow.h"

namespace TF50 {

/// The root of the window tree and the bottom modal layer, as large as the display mode. Its background shows
/// wherever no window draws, such as in the side bars of a wide screen.
class TScreen : public TModalWindow {
    TF50_CLASS(TScreen, TModalWindow);

public:
    TScreen();

    void Draw() override;

    /// Whether the background is painted even while another layer is on top. It is at first.
    void SetAlwaysFill(bool alwaysFill) { m_alwaysFill = alwaysFill; }
    void SetBackgroundColor(const TColor& color) { m_background = color; }

private:
    TColor m_background{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_alwaysFill = true;
};

} // namespace TF50
