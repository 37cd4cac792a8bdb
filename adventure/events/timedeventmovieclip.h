#pragma once

#include "adventure/events/timedevent.h"
#include "framework/objectref.h"

#include <set>

namespace ZKT::Core {
class InteractiveMovieClip;
}

namespace ZKT::FreeNavigationLibrary {

/// The timed event "timed_event_movie_clip", which switches each of its "interactive_movie_clips" on or off.
/// Its delay may vary at random.
class TimedEventMovieClip : public TimedEvent {
    TF50_CLASS(TimedEventMovieClip, TimedEvent);

public:
    bool Load(const TLuaTable& table, States::NavigationLevel& level) override;
    void Fire() override;
    int GetDelay() const override;

private:
    std::set<Core::ObjectRef<Core::InteractiveMovieClip>> m_clips;
    int m_randomMin = 0;
    int m_randomMax = 0;
};

} // namespace ZKT::FreeNavigationLibrary
