#pragma once

#include "core/foundation/tstring.h"
#include "framework/tweening/animatorkeyframe.h"

#include <map>
#include <optional>

namespace ZKT::Core::Tweening {

/// Keyframes by frame index, and the value of every channel on the frames between them. Never empty.
class AnimatorTimeline {
public:
    /// One neutral keyframe at frame 0.
    AnimatorTimeline();
    /// Reads "keyframes"; their indices are multiplied by `multiplier`.
    explicit AnimatorTimeline(const TF50::TLuaTable& table, float multiplier = 1.0f);

    AnimatorTimeline(AnimatorTimeline&&) = default;
    AnimatorTimeline& operator=(AnimatorTimeline&&) = default;

    /// The index of the last keyframe plus 1.
    int GetLength() const;

    /// False, and nothing changes, when the keyframe's index is taken or out of range.
    bool AddKeyframe(AnimatorKeyframe keyframe);
    /// Keys a channel at a frame, adding a keyframe there if need be.
    void SetValue(int frame, AnimationChannel channel, float value);

    AnimatorKeyframe* KeyframeAt(int frame);
    const AnimatorKeyframe* KeyframeAt(int frame) const;
    /// The keyframe that governs a channel on a frame; null outside the timeline.
    const AnimatorKeyframe* PreviousKeyframe(int frame, AnimationChannel channel) const;
    /// The first keyframe after a frame that has the channel, or null.
    const AnimatorKeyframe* NextKeyframe(int frame, AnimationChannel channel) const;

    /// The channel's neutral value on blank frames and where no keyframe governs.
    float ValueAt(int frame, AnimationChannel channel) const;
    std::optional<TF50::TColor> ColorAt(int frame) const;
    std::optional<SourceRect> SourceRectAt(int frame) const;

    /// Names the keyframe at a frame, if there is one and the label is still free.
    void AddLabel(int frame, const TF50::TString& label);
    const AnimatorKeyframe* FindLabel(const TF50::TString& label) const;

private:
    void Load(const TF50::TLuaTable& table, float multiplier);
    void AddEmptyKeyframe(int frame);

    std::map<int, AnimatorKeyframe> m_keyframes;
    std::map<TF50::TString, int> m_labels;
};

} // namespace ZKT::Core::Tweening
