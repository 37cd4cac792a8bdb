#pragma once

#include "framework/tweening/transition.h"

namespace ZKT::Core::Tweening {

/// Fades the picture of the old screen out over the new state, which is drawn live beneath it.
class TransitionFade : public Transition {
    TF50_CLASS(TransitionFade, Transition);

public:
    TransitionFade();

private:
    void Progress(float progress) override;
};

} // namespace ZKT::Core::Tweening
