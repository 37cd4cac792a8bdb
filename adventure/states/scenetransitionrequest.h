#pragma once

#include "adventure/states/navigationlevel.h"
#include "core/foundation/vec.h"
#include "core/script/luatable.h"
#include "framework/tweening/animator.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::FreeNavigationLibrary::States {

/// The finish action that tells a level of the end of one of its animations and has that removed. An action
/// that takes its place derives from it, or the animation stays.
class NavigationLevel::AnimatorSceneAction : public Core::Tweening::Animator::Action {
public:
    explicit AnimatorSceneAction(NavigationLevel& level) : m_level(level) {}

    void Run(Core::Tweening::Animator& animator) override;

private:
    Core::ObjectRef<NavigationLevel> m_level;
};

/// A picture that travels across a scene, for `NavigationLevel::PlaySceneTransition`. It is put in a new
/// holder on top of the stage, where it stays after the animation.
struct SceneTransitionRequest {
    std::shared_ptr<TTexture> texture;
    TLuaTable animation;
    /// Travels when there is no texture. It needs a name, and a parent, from which it is taken.
    Core::DisplayObject* displayObject = nullptr;

    /// Moves the keyframes "beforeHalfWay" and "halfway" onto `startPoint`, and "ending" onto `endPoint`.
    bool fitPath = false;
    TVec2 position; ///< Of the holder.
    TVec2 startPoint;
    TVec2 endPoint;

    /// Particle effects that travel along; the first only with `fitPath`.
    TString firstParticlesSpec;
    TString secondParticlesSpec;
    /// Runs in place of the level's `AnimatorSceneAction`.
    std::unique_ptr<Core::Tweening::Animator::Action> finishAction;
    int particlesPlayTime = 0;

    /// With `fitPath`, the keyframes in this range count from `endPoint`. A first frame of 0 means none.
    int firstShiftedFrame = 0;
    int lastShiftedFrame = 0;
};

} // namespace ZKT::FreeNavigationLibrary::States
