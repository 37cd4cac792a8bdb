#include "core/model/skeletalanimation.h"

#include "core/foundation/numeric.h"
#include "core/model/containedassets.h"
#include "core/model/geometrymessages.h"
#include "core/model/proto/skeletalanimation.pb.h"
#include "core/model/quaternion.h"

#include <algorithm>

namespace TF50 {
namespace {

using ChannelMessage = TfProtoBuf::SkeletalAnimation::AnimationChannel;

TBoneTransform Interpolate(const TBoneTransform& from, const TBoneTransform& to, float fraction)
{
    return {Slerp(from.rotation, to.rotation, fraction), Lerp(from.translation, to.translation, fraction),
            Lerp(from.scale, to.scale, fraction)};
}

TSkeletalAnimation::TAnimationChannel ReadChannel(const ChannelMessage& message)
{
    std::vector<TBoneTransform> keys(message.rotation_keys().size());
    for (int i = 0; i < message.rotation_keys_size(); ++i) {
        keys[i].rotation = ProtoToVec4(message.rotation_keys(i).value());
        if (i < message.translation_keys_size()) {
            keys[i].translation = ProtoToVec3(message.translation_keys(i));
        }
        if (i < message.scale_keys_size()) {
            keys[i].scale = ProtoToVec3(message.scale_keys(i));
        }
    }
    return {message.bone_name(), std::move(keys)};
}

void WriteChannel(const TSkeletalAnimation::TAnimationChannel& channel, ChannelMessage& message)
{
    message.set_bone_name(channel.name.Str());
    for (const TBoneTransform& key : channel.keys) {
        Vec4ToProto(key.rotation, *message.add_rotation_keys()->mutable_value());
        Vec3ToProto(key.translation, *message.add_translation_keys());
        Vec3ToProto(key.scale, *message.add_scale_keys());
    }
}

} // namespace

TSkeletalAnimation::TSkeletalAnimation(TString name, std::vector<TAnimationChannel> channels, float duration)
    : T3dAnimation(std::move(name)), m_channels(std::move(channels)), m_duration(duration)
{
    for (const TAnimationChannel& channel : m_channels) {
        if (!channel.keys.empty()) {
            m_channelsByName.try_emplace(channel.name.View(), &channel);
        }
        if (m_keyCount == 0 && channel.keys.size() > 1) {
            m_keyCount = channel.keys.size();
        }
    }
    SetLoadState(LoadState::Loaded);
}

float TSkeletalAnimation::GetFrameRate() const
{
    return m_duration > 0 ? static_cast<float>(m_keyCount) / m_duration : 0;
}

std::optional<TBoneTransform> TSkeletalAnimation::Sample(const TString& channelName, float time) const
{
    const auto found = m_channelsByName.find(channelName.View());
    if (found == m_channelsByName.end()) {
        return std::nullopt;
    }
    const std::vector<TBoneTransform>& keys = found->second->keys;
    const float frame = std::max(0.0f, std::min(m_duration, time)) * GetFrameRate();
    const size_t key = Truncate<uint32_t>(frame);
    if (key + 1 >= keys.size()) {
        return keys.back();
    }
    return Interpolate(keys[key], keys[key + 1], frame - static_cast<float>(key));
}

void TSkeletalAnimation::WriteTo(TfProtoBuf::SkeletalAnimation& record) const
{
    record.set_name(GetName().Str());
    record.set_duration(m_duration);
    for (const TAnimationChannel& channel : m_channels) {
        WriteChannel(channel, *record.add_channels());
    }
}

std::shared_ptr<TSkeletalAnimation>
CreateSkeletalAnimationFromProto(const TString& baseName, const TfProtoBuf::SkeletalAnimation& message)
{
    std::vector<TSkeletalAnimation::TAnimationChannel> channels(message.channels().size());
    std::ranges::transform(message.channels(), channels.begin(), ReadChannel);
    return RegisterContainedAsset(baseName, std::make_shared<TSkeletalAnimation>(
                                                message.name(), std::move(channels), message.duration()));
}

} // namespace TF50
