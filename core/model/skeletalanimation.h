#pragma once

#include "core/model/3danimation.h"

#include <unordered_map>
#include <vector>

namespace TF50 {

/// Key poses for each bone, evenly spaced: key i lies at i × duration / key count, so the last key is held
/// for one interval. It never changes once constructed.
class TSkeletalAnimation final : public T3dAnimation {
    TF50_CLASS(TSkeletalAnimation, T3dAnimation);

    struct TAnimationChannel {
        TString name; ///< The node name of its bone.
        std::vector<TBoneTransform> keys;
    };

    /// Of the channels with one name, the first that has keys counts.
    TSkeletalAnimation(TString name, std::vector<TAnimationChannel> channels, float duration);

    /// The number of keys in the first channel that moves, which sets the pace for all; 0 when none does.
    size_t GetKeyCount() const { return m_keyCount; }

    bool Load() override { return true; }
    float GetDuration() const override { return m_duration; }
    /// 0 for an animation that takes no time.
    float GetFrameRate() const override;
    std::optional<TBoneTransform> Sample(const TString& channelName, float time) const override;
    void WriteTo(TfProtoBuf::SkeletalAnimation& record) const override;

private:
    const std::vector<TAnimationChannel> m_channels;
    const float m_duration;
    std::unordered_map<std::string_view, const TAnimationChannel*> m_channelsByName;
    size_t m_keyCount = 0;
};

/// Builds an animation and registers it as a part of its container. Each rotation makes a key; where the
/// other two lists run short, the key has no translation and a scale of 1.
std::shared_ptr<TSkeletalAnimation>
CreateSkeletalAnimationFromProto(const TString& baseName, const TfProtoBuf::SkeletalAnimation& message);

} // namespace TF50
