#include "adventure/events/timedthought.h"

#include "adventure/states/interactivelevel.h"
#include "core/script/luatable.h"

namespace ZKT::FreeNavigationLibrary {

bool TimedThought::Load(const TLuaTable& table, States::NavigationLevel& level)
{
    m_level = Core::ObjectCast<States::InteractiveLevel>(&level);
    m_thought = table.GetString("thought");
    return m_level && !m_thought.IsEmpty() && TimedEvent::Load(table, level);
}

void TimedThought::Fire()
{
    if (m_level) {
        m_level->SetThinkingTip(m_thought);
    }
}

} // namespace ZKT::FreeNavigationLibrary
