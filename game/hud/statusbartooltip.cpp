#include "game/hud/statusbartooltip.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

constexpr const char* kRibbonImage = "level/common/ui/tooltip";
constexpr TPoint kTextSize{560, 52};
constexpr int kFontSize = 20;
constexpr TColor kTextColor{1.0f, 0.914f, 0.69f, 1.0f};
constexpr float kFadePerFrame = 0.125f;

} // namespace

StatusBarTooltip::StatusBarTooltip()
    : m_text(
          EmplaceChild<Core::Text>(kTextSize.x, kTextSize.y, TextFlag::kCenter | TextFlag::kVerticalCenter))
{
    AddChildAt(std::make_unique<Core::Bitmap>(TTexture::Get(kRibbonImage)), 0);
    m_text.SetName("TooltipText");
    m_text.SetFont({"fonts/italic.mvec", kFontSize, kTextColor});
    m_text.SetPosition(ToVec2(kTextSize) * -0.5f);
    SetEnabled(false);
    SetVisible(false);
    SetAlpha(0);
}

void StatusBarTooltip::Show(const TString& text)
{
    if (!m_shown) {
        m_text.SetLabel(text);
        m_shown = true;
        SetVisible(true);
    }
}

void StatusBarTooltip::Update()
{
    SetAlpha(std::clamp(GetAlpha() + (m_shown ? kFadePerFrame : -kFadePerFrame), 0.0f, 1.0f));
    SetVisible(GetAlpha() > 0);
}

} // namespace ZKT::Nuvra
