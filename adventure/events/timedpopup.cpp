#include "adventure/events/timedpopup.h"

#include "adventure/navigationgame.h"
#include "core/script/luatable.h"

namespace ZKT::FreeNavigationLibrary {

bool TimedPopup::Load(const TLuaTable& table, States::NavigationLevel& level)
{
    m_luaCommand = table.GetString("lua_command");
    return !m_luaCommand.IsEmpty() && TimedEvent::Load(table, level);
}

void TimedPopup::Fire()
{
    NavigationGame::Instance()->RunLuaText(m_luaCommand);
}

} // namespace ZKT::FreeNavigationLibrary
