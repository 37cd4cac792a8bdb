#include "game/hud/hint.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/media/particles.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

constexpr TVec2 kFullImageOffset{0, -5};
constexpr TVec2 kSparklePosition{100, -30};
constexpr int kSparkleMs = 3000;
constexpr int kAnyDepth = -1;

} // namespace

Hint::Hint() : m_fullImage(EmplaceChild<Core::Bitmap>()), m_breakingImage(EmplaceChild<Core::Bitmap>())
{
    m_breakingImage.SetVisible(false);
}

void Hint::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    const TVec2 position{style.GetFloat("animXPos"), style.GetFloat("animYPos")};

    const auto levels = TAnimatedTexture::Get(style.GetString("fullImage"));
    m_frameCount = levels ? levels->GetFrameCount() : 0;
    m_fullImage.SetImage(levels);
    m_fullImage.SetPosition(position + kFullImageOffset);
    m_fullImage.StopAnimation();
    ShowLevel(1);

    m_breakingImage.SetImage(TAnimatedTexture::Get(style.GetString("animatedBreakingBottle")));
    m_breakingImage.SetPosition(position);
    m_breakingImage.StopAnimation();

    m_fillTime = style.GetInt("fillTime");
    m_advancedFillTime = style.GetInt("advancedFillTime");
    RefreshFillTime();
}

void Hint::RefreshFillTime()
{
    m_fillTimeInUse =
        NuvraGame::Instance()->GetProgress().IsDemandingMode() ? m_advancedFillTime : m_fillTime;
}

void Hint::Spend()
{
    m_ready = false;
    m_fullImage.SetVisible(false);
}

void Hint::Break()
{
    Spend();
    m_fillStart.reset();
    m_breakPending = true;
}

void Hint::Update()
{
    if (std::exchange(m_breakPending, false)) {
        m_breakingImage.SetVisible(true);
        m_breakingImage.PlayAnimation("DoAnim", kAnyDepth);
    } else {
        FillStep();
    }
}

void Hint::FillStep()
{
    if (m_fillStart) {
        const float level = GetLevel();
        ShowLevel(level);
        if (level >= 1) {
            m_fillStart.reset();
            m_ready = true;
            Sparkle();
        }
    } else if (!m_ready) {
        m_fillStart = Now();
        ShowLevel(0);
        m_fullImage.SetVisible(true);
    }
}

float Hint::GetLevel() const
{
    if (!m_fillStart) {
        return m_ready ? 1.0f : 0.0f;
    }
    if (m_fillTimeInUse <= 0) {
        return 1;
    }
    return std::min(static_cast<float>(Now() - *m_fillStart) / static_cast<float>(m_fillTimeInUse), 1.0f);
}

uint32_t Hint::Now() const
{
    return m_clock ? m_clock->GetTime() : TPlatform::GetTimer();
}

void Hint::ShowLevel(float level)
{
    if (m_frameCount > 0) {
        m_fullImage.SetAnimationFrame(static_cast<int>(static_cast<float>(m_frameCount - 1) * level));
    }
}

void Hint::Sparkle()
{
    auto& sparks = EmplaceChild<Core::Particles>("scripts/fx/TreeParticle.lua");
    sparks.SetClock(m_clock);
    sparks.SetAutoDestroy(true);
    sparks.SetPosition(kSparklePosition);
    sparks.Play(kSparkleMs);
}

} // namespace ZKT::Nuvra
