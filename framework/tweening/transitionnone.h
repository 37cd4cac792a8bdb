#pragma once

#include "framework/tweening/transition.h"

namespace ZKT::Core::Tweening {

/// Shows nothing and ends at the next update, whatever its duration was set to.
class TransitionNone : public Transition {
    TF50_CLASS(TransitionNone, Transition);

public:
    TransitionNone();

    void Start() override;

private:
    void Progress(float) override {}
};

} // namespace ZKT::Core::Tweening
