#pragma once

#include "core/anim/animation.h"
#include "core/model/bonetransform.h"

#include <optional>

namespace TF50 {

/// An animation that moves the bones of a skeleton, one named channel for each.
class T3dAnimation : public TAnimation {
    TF50_CLASS(T3dAnimation, TAnimation);

    using TAnimation::TAnimation;

    /// Where the channel has its bone at a time in seconds; nothing when there is no such channel.
    virtual std::optional<TBoneTransform> Sample(const TString& channelName, float time) const = 0;

    /// In keys per second.
    virtual float GetFrameRate() const = 0;
};

} // namespace TF50
