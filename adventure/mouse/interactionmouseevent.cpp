#include "adventure/mouse/interactionmouseevent.h"

#include "core/script/luatable.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

void InteractionMouseEvent::Configure(const TLuaTable&, States::InteractiveLevel& level)
{
    m_level = &level;
}

void InteractionMouseEvent::Setup(States::InteractiveLevel& level, bool noItemMode)
{
    m_noItemMode = noItemMode;
    Configure({}, level);
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
