#include "adventure/events/timedevent.h"

#include "adventure/navigationgame.h"
#include "adventure/states/navigationlevel.h"
#include "core/foundation/animtask.h"
#include "core/foundation/platform.h"
#include "core/script/luatable.h"

#include <algorithm>

namespace ZKT::FreeNavigationLibrary {

/// Looks at the level's clock twice a second, and fires its event when that is due.
class TimedEvent::TimeTriggerHandler : public TAnimTask {
public:
    TimeTriggerHandler(TimedEvent& event, States::NavigationLevel& level)
        : TAnimTask(level.GetClock()), m_event(event), m_level(level)
    {
        SetPeriod(kPollMs);
        Rearm();
    }

    bool Animate() override
    {
        if (Now() <= m_due) {
            return true;
        }
        // Firing may close the level, and the event with it.
        const auto keptAlive = m_level.shared_from_this();
        if (m_event.ConditionsHold()) {
            if (m_event.m_once) {
                NavigationGame::Instance()->AddCondition(m_event.GetFiredCondition());
            }
            m_event.Fire();
            if (!m_event.m_repeat) {
                return false;
            }
        }
        Rearm();
        return true;
    }

private:
    static constexpr uint32_t kPollMs = 500;

    void Rearm() { m_due = Now() + static_cast<uint32_t>(m_event.GetDelay()); }

    TimedEvent& m_event;
    States::NavigationLevel& m_level;
    uint32_t m_due = 0;
};

TimedEvent::TimedEvent() = default;

TimedEvent::~TimedEvent() = default;

bool TimedEvent::Load(const TLuaTable& table, States::NavigationLevel& level)
{
    m_name = table.GetString("name");
    m_repeat = table.GetBool("repeat_event");
    m_once = table.GetBool("once", true);
    m_conditions = table.GetTableOrEmpty("conditions").Strings();
    std::erase(m_conditions, "");
    // Level scripts spell the key this way.
    m_delay = table.GetInt("event_time_in_miliseconds_before_action");

    if (CanFire()) {
        m_trigger = {TPlatform::Instance()->GetTaskList().Emplace<TimeTriggerHandler>(*this, level)};
    }
    return true;
}

bool TimedEvent::CanFire() const
{
    return !m_once || !NavigationGame::Instance()->GetCondition(GetFiredCondition());
}

TString TimedEvent::GetFiredCondition() const
{
    return "_TIMED_EVENT_" + m_name;
}

bool TimedEvent::ConditionsHold() const
{
    return std::ranges::all_of(m_conditions, [](const TString& condition) {
        return NavigationGame::Instance()->GetCondition(condition);
    });
}

} // namespace ZKT::FreeNavigationLibrary
