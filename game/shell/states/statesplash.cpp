#include "game/shell/states/statesplash.h"

#include "core/foundation/clock.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"

namespace ZKT::Nuvra::States {

void StateSplash::InitFromLua(const TWindowStyle& style)
{
    BaseGameState::InitFromLua(style);
    m_durationMs = style.GetInt("duration", kDefaultDurationMs);
    m_actionOnComplete = style.GetString("actionOnComplete");
}

void StateSplash::Update(Object& owner)
{
    BaseGameState::Update(owner);
    const uint32_t now = GetClock()->GetTime();
    if (m_startTime == 0) {
        m_startTime = now;
    }
    if (static_cast<int64_t>(now - m_startTime) > m_durationMs) {
        m_done = true;
    }
    if (m_done) {
        GetWindowScript()->DoLuaString(m_actionOnComplete);
    }
}

bool StateSplash::OnMouseDown(const TPoint&)
{
    m_done = true;
    return true;
}

void StateSplash::OnActivate()
{
    BaseGameState::OnActivate();
    ResumeClock();
}

void StateSplash::OnDeactivate()
{
    BaseGameState::OnDeactivate();
    PauseClock();
}

} // namespace ZKT::Nuvra::States
