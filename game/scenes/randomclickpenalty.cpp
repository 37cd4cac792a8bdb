#include "game/scenes/randomclickpenalty.h"

#include "core/script/script.h"
#include "framework/display/bitmap.h"
#include "framework/media/particles.h"
#include "framework/tweening/animator.h"
#include "game/hud/hintsbar.h"
#include "game/hud/statusbar.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {
namespace {

constexpr const char* kFadeAnimation = "vanishDarkBg";
constexpr float kShadeAlpha = 0.5f;
constexpr int kMistMs = 2000;
constexpr TVec2 kMistPosition{512, 384};

} // namespace

void RandomClickPenalty::ForfeitHints()
{
    UserProgressRecord& progress = NuvraGame::Instance()->GetProgress();
    progress.skipCharges = 0;
    progress.Save();

    const StatusBar* const bar = m_scene.GetStatusBar();
    if (HintsBar* const hints = bar ? bar->GetHintsBar() : nullptr) {
        hints->ResetHints();
    }
}

void RandomClickPenalty::Build()
{
    Core::DisplayObjectContainer* const overlay = m_scene.GetUIContainer();
    auto mist = std::make_unique<Core::Particles>();
    if (!overlay || !mist->Load("scripts/fx/RandomMyst.lua")) {
        return;
    }
    mist->SetAction(m_scene.ParticlesInteractiveLevelAction(), Core::Particles::Event::Finished);
    mist->SetPosition(kMistPosition);

    auto shade = Core::Bitmap::CreateFromTopLeft(NuvraGame::Instance()->GetTexture("level/common/darkbg"));
    shade->SetName("blackBackground");
    m_shade = overlay->AddChild(std::move(shade));
    m_mist = overlay->AddChild(std::move(mist));
}

bool RandomClickPenalty::Start()
{
    m_scene.SetThinkingTip("random_click_event");
    if (!m_mist) {
        Build();
    }
    if (!m_mist || !m_shade) {
        return false;
    }
    m_scene.StopAnimation(kFadeAnimation);
    m_shade->SetAlpha(kShadeAlpha);
    m_mist->Play(kMistMs);
    return true;
}

void RandomClickPenalty::LiftShade()
{
    if (!m_shade) {
        return;
    }
    const TScript* const script = GetWindowScript();
    const TLuaTable fade(script ? script->GetGlobal("FastFadeOut") : nullptr);
    if (auto* const animator = m_scene.PlayAnimation(kFadeAnimation, fade, m_shade.Get(), true)) {
        animator->PlayFromStart();
    } else {
        m_shade->SetAlpha(0);
    }
}

Core::Particles* RandomClickPenalty::GetMist() const
{
    return m_mist.Get();
}

} // namespace ZKT::Nuvra
