#include "game/hud/widgets/arrowcontrol.h"

#include "core/script/windowstyle.h"

namespace ZKT::Nuvra {

void ArrowControl::InitFromLua(const TWindowStyle& style)
{
    SimpleButton::InitFromLua(style);
    m_arrowType = static_cast<uint16_t>(style.GetInt("arrowType"));
}

} // namespace ZKT::Nuvra
