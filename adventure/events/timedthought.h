#pragma once

#include "adventure/events/timedevent.h"

namespace ZKT::FreeNavigationLibrary {

namespace States {
class InteractiveLevel;
}

/// The timed event "timed_thought", which shows its "thought" in an interactive level's thoughts bar.
class TimedThought : public TimedEvent {
    TF50_CLASS(TimedThought, TimedEvent);

public:
    bool Load(const TLuaTable& table, States::NavigationLevel& level) override;
    void Fire() override;

private:
    TString m_thought;
    States::InteractiveLevel* m_level = nullptr; // owns this event
};

} // namespace ZKT::FreeNavigationLibrary
