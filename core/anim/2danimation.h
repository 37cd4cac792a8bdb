#pragma once

#include "core/anim/animation.h"
#include "core/anim/keyframe.h"

#include <vector>

namespace TF50 {

class TAnimatedTexture;

/// An animation made of keyframes: what a 2D player accepts.
class T2dAnimation : public TAnimation {
    TF50_CLASS(T2dAnimation, TAnimation);

public:
    using TAnimation::TAnimation;

    virtual std::vector<T2dKeyFrame>& GetKeyFrames() = 0;
    /// The index of the first keyframe with exactly this label, or -1.
    virtual int FindKeyFrame(const TString& name) const = 0;

    /// How many milliseconds a keyframe lasts that has no time of its own.
    virtual int32_t GetFrameTime() const = 0;
    virtual void SetFrameTime(int32_t milliseconds) = 0;

    /// The texture whose frames are shown; empty when there is none, or it is gone.
    virtual std::shared_ptr<TAnimatedTexture> GetOwner() const = 0;

    /// The milliseconds that a keyframe's `time` stands for. A player may pass a frame time of its own.
    int32_t GetKeyFrameTime(int32_t time, int32_t frameTimeOverride = T2dKeyFrame::kFrameTime) const;
    /// Like GetKeyFrameTime, but jumps, switches and scripts take no time.
    int32_t GetKeyFrameDuration(const T2dKeyFrame& keyFrame,
                                int32_t frameTimeOverride = T2dKeyFrame::kFrameTime) const;
};

} // namespace TF50
