#include "game/hud/clocks/gameclock.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/windowstyle.h"
#include "framework/display/text.h"
#include "game/hud/clocks/timeunits.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

constexpr TPoint kTextSize{89, 33};

} // namespace

GameClock::GameClock() : m_text(EmplaceChild<Core::Text>(kTextSize.x, kTextSize.y)) {}

void GameClock::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    if (const auto font = style.GetTable("font")) {
        m_text.SetFont(Core::FontDescription::FromTable(*font));
    }
    SetEnabled(false);
    UpdateText();
}

void GameClock::Start(std::shared_ptr<TClock> timeSource)
{
    m_timeSource = std::move(timeSource);
    m_startTime = Now();
}

void GameClock::Update()
{
    if (m_startTime) {
        UpdateText();
    }
}

void GameClock::UpdateText()
{
    ShowSeconds(GetElapsedMs() / kMsPerSecond);
}

const TString& GameClock::GetLabel() const
{
    return m_text.GetLabel();
}

uint32_t GameClock::GetElapsedMs() const
{
    return m_startTime ? Now() - *m_startTime : 0;
}

uint32_t GameClock::Now() const
{
    return m_timeSource ? m_timeSource->GetTime() : TPlatform::GetTimer();
}

void GameClock::ShowSeconds(uint32_t seconds)
{
    const uint32_t minutes = seconds / kSecondsPerMinute;
    const TString label = TString::Format("%02d:%02d:%02d", minutes / kMinutesPerHour,
                                          minutes % kMinutesPerHour, seconds % kSecondsPerMinute);
    if (label != m_text.GetLabel()) {
        m_text.SetLabel(label);
    }
}

GameCountDownClock::GameCountDownClock()
{
    GameCountDownClock::UpdateText();
}

void GameCountDownClock::InitFromLua(const TWindowStyle& style)
{
    GameClock::InitFromLua(style);
    m_endTimeMs = Truncate<uint32_t>(style.GetNumber("endTime", kDefaultEndTimeMs));
}

void GameCountDownClock::UpdateText()
{
    ShowSeconds(SecondsRoundedUp(m_endTimeMs - std::min(GetElapsedMs(), m_endTimeMs)));
}

} // namespace ZKT::Nuvra
