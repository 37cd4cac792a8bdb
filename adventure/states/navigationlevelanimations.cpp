// The named animations of a navigation level, and the pictures that travel across it.

#include "adventure/labeledkeyframe.h"
#include "adventure/states/navigationlevel.h"
#include "adventure/states/scenetransitionrequest.h"
#include "core/render/textures/texture.h"
#include "framework/aspectratioadjuster.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "framework/media/particles.h"

#include <algorithm>
#include <utility>

namespace ZKT::FreeNavigationLibrary::States {
namespace {

using Core::Tweening::AnimationChannel;
using Core::Tweening::Animator;
using Core::Tweening::AnimatorTimeline;

TString GetAnimationName(const SceneTransitionRequest& request)
{
    if (!request.texture) {
        return request.displayObject ? request.displayObject->GetName() : TString();
    }
    const TString name = request.texture->GetName();
    return name.IsEmpty() ? "Bitmap" : name;
}

void FitPath(AnimatorTimeline& timeline, const SceneTransitionRequest& request,
             const Core::DisplayObject& holder)
{
    TVec2 offset = holder.GetGlobalPosition();
    offset.x /= Core::AspectRatioAdjuster::Instance().GetScale();
    const TVec2 start = request.startPoint - offset;
    const TVec2 end = request.endPoint - offset;

    MoveLabeledKeyframe(timeline, "beforeHalfWay", start);
    MoveLabeledKeyframe(timeline, "halfway", start);
    MoveLabeledKeyframe(timeline, "ending", end);
    if (request.firstShiftedFrame == 0) {
        return;
    }
    for (int frame = request.firstShiftedFrame; frame <= request.lastShiftedFrame; ++frame) {
        if (auto* const keyframe = timeline.KeyframeAt(frame)) {
            keyframe->SetValue(AnimationChannel::X, keyframe->GetValue(AnimationChannel::X) + end.x);
            keyframe->SetValue(AnimationChannel::Y, keyframe->GetValue(AnimationChannel::Y) + end.y);
        }
    }
}

void PlayParticles(Core::DisplayObjectContainer& holder, const TString& spec, int playTime,
                   const std::shared_ptr<TClock>& clock)
{
    if (!spec.IsEmpty()) {
        auto& particles = holder.EmplaceChild<Core::Particles>(spec);
        particles.SetClock(clock);
        particles.Play(playTime);
    }
}

} // namespace

void NavigationLevel::AnimatorSceneAction::Run(Animator& animator)
{
    NavigationLevel* const level = m_level.Get();
    if (!level) {
        return;
    }
    const auto entry = std::ranges::find_if(
        level->m_animations, [&](const auto& named) { return named.second.get() == &animator; });
    if (entry != level->m_animations.end()) {
        level->m_finishedAnimations.push_back(entry->first);
    }
    level->OnAnimationFinished(animator);
}

void NavigationLevel::OnAnimationFinished(Animator&) {}

Animator* NavigationLevel::PlayAnimation(const TString& name, const TLuaTable& table,
                                         Core::DisplayObject* target, bool sceneAction)
{
    if (name.IsEmpty() || !table.IsTable()) {
        return nullptr;
    }
    StopAnimation(name);
    auto animator =
        target ? std::make_unique<Animator>(table, *target) : std::make_unique<Animator>(table, nullptr);
    if (sceneAction) {
        animator->SetFinishAction(std::make_unique<AnimatorSceneAction>(*this));
    }
    return m_animations.insert_or_assign(name, std::move(animator)).first->second.get();
}

bool NavigationLevel::StopAnimation(const TString& name)
{
    // A successor of the same name must not be taken for the animation that has ended.
    std::erase(m_finishedAnimations, name);
    const auto entry = m_animations.extract(name);
    if (entry && entry.mapped()->IsPlaying()) {
        entry.mapped()->Stop();
    }
    return !entry.empty();
}

Animator* NavigationLevel::FindAnimation(const TString& name) const
{
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second.get();
}

bool NavigationLevel::IsAnyAnimationPlaying() const
{
    return std::ranges::any_of(m_animations, [](const auto& named) { return named.second->IsPlaying(); });
}

void NavigationLevel::UpdateAnimations()
{
    // An animation's actions may add and remove animations, so the walk goes by name.
    for (auto next = m_animations.begin(); next != m_animations.end();) {
        const TString name = next->first;
        next->second->Update();
        next = m_animations.upper_bound(name);
    }
    for (const TString& name : std::exchange(m_finishedAnimations, {})) {
        StopAnimation(name);
    }
}

bool NavigationLevel::PlaySceneTransition(SceneTransitionRequest request)
{
    auto newHolder = std::make_unique<Core::DisplayObjectContainer>();
    newHolder->SetPosition(request.position);
    Animator* const animator =
        PlayAnimation(GetAnimationName(request), request.animation, newHolder.get(), true);
    if (!animator) {
        return false;
    }
    if (request.finishAction) {
        animator->SetFinishAction(std::move(request.finishAction));
    }

    auto& holder = GetRootContainer().AddChild(std::move(newHolder));
    if (request.texture) {
        holder.EmplaceChild<Core::Bitmap>(request.texture).SetName(request.texture->GetName() + "Bitmap");
    } else {
        holder.Adopt(*request.displayObject);
    }

    if (request.fitPath) {
        FitPath(animator->GetTimeline(), request, holder);
        PlayParticles(holder, request.firstParticlesSpec, request.particlesPlayTime, GetClock());
    }
    animator->RebindEntity();
    animator->PlayFromStart();
    PlayParticles(holder, request.secondParticlesSpec, request.particlesPlayTime, GetClock());
    return true;
}

} // namespace ZKT::FreeNavigationLibrary::States
