#pragma once

#include "framework/display/widgets/simplebutton.h"
#include "game/shell/cursorid.h"

namespace ZKT::Nuvra {

/// A button that shows the cursor "cursorId" until the pointer leaves or presses it.
class NuvraZktButton : public Core::SimpleButton {
    TF50_CLASS(NuvraZktButton, SimpleButton);

public:
    void InitFromLua(const TWindowStyle& style) override;

protected:
    void OnPress() override { RestoreCursor(); }
    void OnRollOver() override;
    void OnRollOut() override { RestoreCursor(); }

private:
    void RestoreCursor();

    CursorId m_cursorId = CursorId::Normal;
    CursorId m_previousCursorId = CursorId::Normal;
};

} // namespace ZKT::Nuvra
