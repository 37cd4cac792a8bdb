#include "game/hud/clocks/stoneclock.h"

#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "game/hud/clocks/timeunits.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

constexpr TVec2 kColorsPosition{44, 17};
/// Where the time is centred: its figures, which have no descenders, then stand in the middle of the socket
/// of the colours picture.
constexpr TVec2 kTextMiddle{87, 37};
/// Read at a glance, beside the board.
constexpr int kFontSize = 26;

} // namespace

StoneClock::StoneClock(std::shared_ptr<TClock> timeSource) : Clock(std::move(timeSource))
{
    SetEnabled(false);
}

void StoneClock::CreateVisuals(const TRect& textBox)
{
    NuvraGame& game = *NuvraGame::Instance();
    AddChild(Core::Bitmap::CreateFromTopLeft(game.GetTexture("level/common/ui/img_hints_clock")));
    AddChild(Core::Bitmap::CreateFromTopLeft(game.GetTexture("level/common/ui/img_clock_colors")))
        .SetPosition(kColorsPosition);

    m_text = EmplaceChild<Core::Text>(textBox.Width(), textBox.Height(),
                                      TextFlag::kCenter | TextFlag::kVerticalCenter | TextFlag::kNoWrap);
    m_text->SetFont({"fonts/nonserif.mvec", kFontSize, TColor{1, 1, 1, 1}});
    m_text->SetDropShadow(true);
    m_text->SetPosition(kTextMiddle -
                        TVec2{static_cast<float>(textBox.Width()), static_cast<float>(textBox.Height())} *
                            0.5f);
}

TString StoneClock::GetLabel() const
{
    return m_text ? m_text->GetLabel() : TString();
}

void StoneClock::Start(uint32_t durationMs)
{
    Clock::Start(durationMs);
    RefreshText();
}

void StoneClock::Stop()
{
    Clock::Stop();
    RefreshText();
}

void StoneClock::Update()
{
    if (IsRunning()) {
        RefreshText();
    }
    Clock::Update();
}

void StoneClock::RefreshText()
{
    const uint32_t seconds = SecondsRoundedUp(GetTimeLeft());
    const TString label =
        TString::Format("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    if (m_text && m_text->GetLabel() != label) {
        m_text->SetLabel(label);
    }
}

} // namespace ZKT::Nuvra
