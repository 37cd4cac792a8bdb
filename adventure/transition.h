#pragma once

#include "adventure/transitionrecord.h"
#include "framework/display/displayobjectcontainer.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::FreeNavigationLibrary {

/// The animated picture that covers a change of scene: the old screen fading out, the new one fading in, or
/// the new scene growing out of the button that was clicked.
class Transition : public Core::DisplayObjectContainer {
    TF50_CLASS(Transition, DisplayObjectContainer);

public:
    Transition();
    ~Transition() override;

    /// Builds the pictures at once and starts their animation.
    void StartTransitionRecord(const TransitionRecord& record);
    void StopTransition();
    /// Set by the update in which the animation ends; by the first one when there is no animation.
    bool IsTransitionDone() const { return m_done; }

    void Update() override;

private:
    void AddSnapshot();
    void AddAnimatedPicture(std::shared_ptr<TTexture> picture, const TransitionRecord& record);
    void BuildZoom(const TransitionRecord& record);

    std::unique_ptr<Core::Tweening::Animator> m_animator;
    bool m_done = false;
};

} // namespace ZKT::FreeNavigationLibrary
