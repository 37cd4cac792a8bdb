#pragma once

#include "core/anim/2danimation.h"

namespace TF50 {

/// A timeline: the list of keyframes that says how to play the frames of an animated texture.
/// Whoever appends keyframes finishes with ResolveJumps or ComputeDuration.
class TKeyFramedAnimation : public T2dAnimation {
    TF50_CLASS(TKeyFramedAnimation, T2dAnimation);

public:
    TKeyFramedAnimation(TString name, int32_t frameTime);

    /// The length of one pass, without jumps and pauses.
    float GetDuration() const override { return m_duration; }

    std::vector<T2dKeyFrame>& GetKeyFrames() override { return m_keyFrames; }
    int FindKeyFrame(const TString& name) const override;
    int32_t GetFrameTime() const override { return m_frameTime; }
    void SetFrameTime(int32_t milliseconds) override;
    std::shared_ptr<TAnimatedTexture> GetOwner() const override { return m_owner.lock(); }

    /// The timeline does not keep its texture alive.
    void SetOwner(const std::shared_ptr<TAnimatedTexture>& owner) { m_owner = owner; }

    /// Rewrites each jump to a label as "index;label", then computes the duration.
    void ResolveJumps();
    void ComputeDuration();

private:
    std::vector<T2dKeyFrame> m_keyFrames;
    float m_duration = 0.0f;
    int32_t m_frameTime;
    std::weak_ptr<TAnimatedTexture> m_owner;
};

} // namespace TF50
