#pragma once

#include "core/foundation/task.h"
#include "framework/object.h"

#include <vector>

namespace ZKT::FreeNavigationLibrary {

namespace States {
class NavigationLevel;
}

/// Something that happens after the player has spent a time in a level: once per saved game, once per visit
/// or again and again, and only while its conditions hold. Time in which the level is covered does not count.
class TimedEvent {
    ZKT_ROOT_CLASS(TimedEvent);

public:
    TimedEvent();
    virtual ~TimedEvent();

    /// Reads an entry of the level's "available_timed_events" and starts to wait. False for a useless entry.
    virtual bool Load(const TLuaTable& table, States::NavigationLevel& level);
    /// False for an event that happens once per saved game and has done so.
    virtual bool CanFire() const;
    virtual void Fire() {}
    /// The milliseconds until the next firing; asked anew for each.
    virtual int GetDelay() const { return m_delay; }

private:
    class TimeTriggerHandler;

    TString GetFiredCondition() const;
    bool ConditionsHold() const;

    TString m_name;
    std::vector<TString> m_conditions;
    bool m_once = true;
    bool m_repeat = false;
    int m_delay = 0;
    TScopedTask<TTask> m_trigger;
};

} // namespace ZKT::FreeNavigationLibrary
