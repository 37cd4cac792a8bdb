#pragma once

#include "core/anim/animationinstance.h"

#include <span>

namespace TF50 {

/// One playing of a skeletal animation, with its share in the blend of all that play on a model.
class T3dAnimationInstance : public TAnimationInstance {
public:
    using TAnimationInstance::TAnimationInstance;

    /// Weights count relative to one another; 0 takes the animation out of the blend.
    float GetWeight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }

private:
    float m_weight = 1;
};

using T3dAnimationInstances = std::span<const std::shared_ptr<T3dAnimationInstance>>;

} // namespace TF50
