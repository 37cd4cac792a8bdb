#include "adventure/events/interactionevent.h"

#include "adventure/conditions.h"
#include "core/script/luatable.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

void InteractionEvent::Load(const TLuaTable& table)
{
    m_name = table.GetString("event_name");
    m_once = table.GetBool("event_once");
    m_parameter = table.GetString("event_string_parameter");
}

bool InteractionEvent::IsPending() const
{
    return !m_once || !ConditionHolds(GetFiredCondition());
}

void InteractionEvent::Fire()
{
    MarkFired();
}

void InteractionEvent::MarkFired() const
{
    EnsureCondition(GetFiredCondition());
}

TString InteractionEvent::GetFiredCondition() const
{
    return "_INTER_EVENT_@" + m_name;
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
