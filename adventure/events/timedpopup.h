#pragma once

#include "adventure/events/timedevent.h"

namespace ZKT::FreeNavigationLibrary {

/// The timed event "timed_pop_up", which runs its "lua_command".
class TimedPopup : public TimedEvent {
    TF50_CLASS(TimedPopup, TimedEvent);

public:
    bool Load(const TLuaTable& table, States::NavigationLevel& level) override;
    void Fire() override;

private:
    TString m_luaCommand;
};

} // namespace ZKT::FreeNavigationLibrary
