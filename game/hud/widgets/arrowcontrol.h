#pragma once

#include "framework/display/widgets/simplebutton.h"

namespace ZKT::Nuvra {

/// A button that carries a number, its "arrowType". The mini-game that shows it knows what that means.
class ArrowControl : public Core::SimpleButton {
    TF50_CLASS(ArrowControl, SimpleButton);

public:
    uint16_t GetArrowType() const { return m_arrowType; }

    void InitFromLua(const TWindowStyle& style) override;

private:
    uint16_t m_arrowType = 0;
};

} // namespace ZKT::Nuvra
