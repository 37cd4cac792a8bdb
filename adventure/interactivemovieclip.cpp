#include "adventure/interactivemovieclip.h"

#include "adventure/states/interactivelevel.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/descendants.h"
#include "framework/media/particles.h"

#include <algorithm>

namespace ZKT::Core {

using FreeNavigationLibrary::States::InteractiveLevel;
using FreeNavigationLibrary::States::NavigationLevel;

namespace {

constexpr const char* kImageAnimation = "DoAnim";
constexpr int kRestingFrame = 1;

} // namespace

void InteractiveMovieClip::InitFromLua(const TWindowStyle& style)
{
    MovieClip::InitFromLua(style);
    for (const TString& sound : style.GetTableOrEmpty("sounds").Strings()) {
        if (!sound.IsEmpty()) {
            m_sounds.insert(sound);
        }
    }
    m_hitAlpha = style.GetInt("hitTest", kDefaultHitAlpha);
    m_autoHideOncePlayed = style.GetBool("autoHideOncePlayed");
}

void InteractiveMovieClip::PostChildrenInit(const TWindowStyle& style)
{
    MovieClip::PostChildrenInit(style);
    const auto particles = GetDescendantsOfKind<Particles>(*this);
    m_particles.assign(particles.begin(), particles.end());

    m_loopSounds = IsVisible() && style.GetBool("loopSounds");
    SetActive(IsVisible() && style.GetBool("autoPlay"));

    m_trigger = static_cast<Trigger>(style.GetInt("interactivMovieClipType"));
    m_hint = style.GetString("hint");
    m_commandOnFinished = style.GetString("luaCommandOnFinished");
}

bool InteractiveMovieClip::SetActive(bool on)
{
    if (on) {
        Play();
    } else {
        Stop();
    }
    SwitchImages(on);
    SwitchSounds(on);
    SwitchParticles(on);
    m_active = on;
    m_played = m_played || on;
    return m_played;
}

void InteractiveMovieClip::SwitchImages(bool on)
{
    for (Bitmap* const bitmap : GetDescendantsOfKind<Bitmap>(*this)) {
        if (!KindCast<TAnimatedTexture>(bitmap->GetImage())) {
            continue;
        }
        if (on) {
            bitmap->PlayAnimation(kImageAnimation);
        } else {
            bitmap->StopAnimation();
            bitmap->SetAnimationFrame(kRestingFrame);
        }
    }
}

void InteractiveMovieClip::SwitchSounds(bool on)
{
    for (const TString& sound : m_sounds) {
        if (on) {
            m_soundHandler.Play(sound, m_loopSounds, /*stopOthers=*/true);
        } else {
            m_soundHandler.SetPaused(sound, true);
        }
    }
}

void InteractiveMovieClip::SwitchParticles(bool on)
{
    for (const auto& particles : m_particles) {
        if (!particles) {
            continue;
        }
        if (on) {
            particles->Play(particles->GetScriptedPlayTime());
        } else {
            particles->Stop();
        }
    }
}

bool InteractiveMovieClip::IsHit(const TPoint& point) const
{
    return IsVisible() && GetParent() && HitTestGlobalPoint(point, m_hitAlpha);
}

bool InteractiveMovieClip::OnMouseMove(const TPoint& point)
{
    m_mouse = point;
    return false;
}

bool InteractiveMovieClip::OnMouseDown(const TPoint& point)
{
    if (m_trigger != Trigger::Click || !IsHit(point)) {
        return false;
    }
    SetActive(!m_active);
    InteractiveLevel* const level = InteractiveLevel::CurrentInteractive();
    if (level && !m_hint.IsEmpty()) {
        level->SetThinkingTip(m_hint);
    }
    return true;
}

void InteractiveMovieClip::Update()
{
    // A frame's command may destroy the clip.
    const ObjectRef self(this);
    MovieClip::Update();
    if (!self) {
        return;
    }
    FollowTrigger();
    const bool awaitsEnd = !m_commandOnFinished.IsEmpty() || (m_autoHideOncePlayed && IsVisible());
    if (m_played && awaitsEnd && HasFinished()) {
        OnFinished();
    }
}

void InteractiveMovieClip::FollowTrigger()
{
    if (m_trigger == Trigger::Hover && IsHit(m_mouse) != m_active) {
        SetActive(!m_active);
    } else if (m_trigger == Trigger::OnceVisible && !m_played && IsVisibleInHierarchy()) {
        m_autoHideOncePlayed = true;
        SetActive(true);
    }
}

bool InteractiveMovieClip::HasFinished() const
{
    const auto emits = [](const ObjectRef<Particles>& particles) {
        return particles && particles->IsPlaying();
    };
    return !IsPlaying() && std::ranges::none_of(m_particles, emits) &&
           std::ranges::none_of(GetDescendantsOfKind<Bitmap>(*this), &Bitmap::IsAnimationPlaying);
}

void InteractiveMovieClip::OnFinished()
{
    const ObjectRef self(this);
    if (const TString command = std::exchange(m_commandOnFinished, {}); !command.IsEmpty()) {
        if (TScript* const script = GetWindowScript()) {
            script->DoLuaString(command);
        }
        if (NavigationLevel* const level = NavigationLevel::Current()) {
            level->CheckCallToActions();
        }
    }
    if (self && m_autoHideOncePlayed) {
        SetVisible(false);
    }
}

} // namespace ZKT::Core
