#include "framework/tweening/animatortimeline.h"

#include "core/foundation/vec.h"
#include "core/script/luatable.h"

#include <cmath>
#include <limits>
#include <utility>

namespace ZKT::Core::Tweening {

namespace {

using Channel = AnimationChannel;
using TF50::Lerp;

constexpr float kFullTurn = 360.0f;

bool IsAngle(Channel channel)
{
    return channel == Channel::Skew || channel == Channel::SkewX || channel == Channel::SkewY;
}

/// The change of an angle when it travels the way round that a keyframe asks for.
float DirectTurn(float change, const AnimatorKeyframe& keyframe)
{
    const float withinTurn = std::fmod(change, kFullTurn);
    const float extraTurns = static_cast<float>(keyframe.GetRotateTimes()) * kFullTurn;
    if (keyframe.GetRotateDirection() == RotateDirection::Increasing) {
        return (change < 0.0f ? withinTurn + kFullTurn : change) + extraTurns;
    }
    if (keyframe.GetRotateDirection() == RotateDirection::Decreasing) {
        return (change > 0.0f ? withinTurn - kFullTurn : change) - extraTurns;
    }
    return std::abs(withinTurn) > kFullTurn / 2.0f ? withinTurn - std::copysign(kFullTurn, change)
                                                   : withinTurn;
}

/// The tween that moves a channel on a frame, of the keyframe that governs it there.
const Tween* ActiveTween(const AnimatorKeyframe& keyframe, int frame, Channel channel)
{
    if (frame == keyframe.GetIndex()) {
        return nullptr;
    }
    const Tween* tween = keyframe.GetTween(channel);
    return tween ? tween : keyframe.GetTween(Channel::All);
}

float FramesBetween(const AnimatorKeyframe& keyframe, int frame)
{
    return static_cast<float>(frame - keyframe.GetIndex());
}

TF50::TColor Mix(const TF50::TColor& from, const TF50::TColor& to, float share)
{
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), 1.0f};
}

SourceRect Mix(const SourceRect& from, const SourceRect& to, float share)
{
    return {Lerp(from.x1, to.x1, share), Lerp(from.y1, to.y1, share), Lerp(from.x2, to.x2, share),
            Lerp(from.y2, to.y2, share)};
}

/// The value on a frame of a channel that holds a whole record, such as a colour.
template <class Record>
std::optional<Record> RecordAt(const AnimatorTimeline& timeline, int frame, Channel channel,
                               const std::optional<Record>& (AnimatorKeyframe::*getRecord)() const)
{
    const AnimatorKeyframe* previous = timeline.PreviousKeyframe(frame, channel);
    if (!previous || frame < previous->GetIndex()) {
        return std::nullopt;
    }
    const std::optional<Record>& start = (previous->*getRecord)();
    const Tween* tween = ActiveTween(*previous, frame, channel);
    const AnimatorKeyframe* next = start && tween ? timeline.NextKeyframe(frame, channel) : nullptr;
    if (!next || !(next->*getRecord)()) {
        return start;
    }
    const float share = tween->Evaluate(FramesBetween(*previous, frame), 0.0f, 1.0f,
                                        FramesBetween(*previous, next->GetIndex()));
    return Mix(*start, *(next->*getRecord)(), share);
}

} // namespace

AnimatorTimeline::AnimatorTimeline()
{
    AddEmptyKeyframe(0);
}

AnimatorTimeline::AnimatorTimeline(const TF50::TLuaTable& table, float multiplier)
{
    Load(table, multiplier);
    if (m_keyframes.empty()) {
        AddEmptyKeyframe(0);
    }
}

void AnimatorTimeline::Load(const TF50::TLuaTable& table, float multiplier)
{
    for (const TF50::TLuaTable& entry : table.GetTableOrEmpty("keyframes").Tables()) {
        AnimatorKeyframe keyframe(entry, multiplier);
        const int index = keyframe.GetIndex();
        const TF50::TString label = entry.GetString("label");
        if (AddKeyframe(std::move(keyframe)) && !label.IsEmpty()) {
            AddLabel(index, label);
        }
    }
}

int AnimatorTimeline::GetLength() const
{
    return m_keyframes.empty() ? 0 : m_keyframes.rbegin()->first + 1;
}

// The keyframe, which owns its tweens, moves into the map.
bool AnimatorTimeline::AddKeyframe(AnimatorKeyframe keyframe) // NOLINT(performance-unnecessary-value-param)
{
    const int index = keyframe.GetIndex();
    const bool inRange = index >= 0 && index < std::numeric_limits<int>::max();
    return inRange && m_keyframes.try_emplace(index, std::move(keyframe)).second;
}

void AnimatorTimeline::AddEmptyKeyframe(int frame)
{
    AnimatorKeyframe keyframe;
    keyframe.SetIndex(frame);
    AddKeyframe(std::move(keyframe));
}

void AnimatorTimeline::SetValue(int frame, Channel channel, float value)
{
    AddEmptyKeyframe(frame);
    if (AnimatorKeyframe* keyframe = KeyframeAt(frame)) {
        keyframe->SetValue(channel, value);
    }
}

AnimatorKeyframe* AnimatorTimeline::KeyframeAt(int frame)
{
    return const_cast<AnimatorKeyframe*>(std::as_const(*this).KeyframeAt(frame));
}

const AnimatorKeyframe* AnimatorTimeline::KeyframeAt(int frame) const
{
    const auto found = m_keyframes.find(frame);
    return found == m_keyframes.end() ? nullptr : &found->second;
}

const AnimatorKeyframe* AnimatorTimeline::PreviousKeyframe(int frame, Channel channel) const
{
    if (frame < 0 || frame >= GetLength()) {
        return nullptr;
    }
    auto entry = m_keyframes.lower_bound(frame);
    while (entry != m_keyframes.begin() && (entry->first > frame || !entry->second.HasChannel(channel))) {
        --entry;
    }
    return &entry->second;
}

const AnimatorKeyframe* AnimatorTimeline::NextKeyframe(int frame, Channel channel) const
{
    for (auto entry = m_keyframes.upper_bound(frame); entry != m_keyframes.end(); ++entry) {
        if (entry->second.HasChannel(channel)) {
            return &entry->second;
        }
    }
    return nullptr;
}

float AnimatorTimeline::ValueAt(int frame, Channel channel) const
{
    const AnimatorKeyframe* previous = PreviousKeyframe(frame, channel);
    if (!previous || previous->IsBlank() || frame < previous->GetIndex()) {
        return NeutralValue(channel);
    }
    const float start =
        previous->IsKeyed(channel) ? previous->GetValue(channel) : ValueAt(previous->GetIndex() - 1, channel);

    const Tween* tween = ActiveTween(*previous, frame, channel);
    if (!tween) {
        return start;
    }
    const AnimatorKeyframe* next =
        NextKeyframe(frame, tween->GetTarget() == Channel::All ? Channel::All : channel);
    if (!next || next->IsBlank()) {
        return start;
    }
    const float change = next->IsKeyed(channel) ? next->GetValue(channel) - start : 0.0f;
    return tween->Evaluate(FramesBetween(*previous, frame), start,
                           IsAngle(channel) ? DirectTurn(change, *previous) : change,
                           FramesBetween(*previous, next->GetIndex()));
}

std::optional<TF50::TColor> AnimatorTimeline::ColorAt(int frame) const
{
    return RecordAt(*this, frame, Channel::Color, &AnimatorKeyframe::GetColor);
}

std::optional<SourceRect> AnimatorTimeline::SourceRectAt(int frame) const
{
    return RecordAt(*this, frame, Channel::SourceRect, &AnimatorKeyframe::GetSourceRect);
}

void AnimatorTimeline::AddLabel(int frame, const TF50::TString& label)
{
    if (m_keyframes.contains(frame)) {
        m_labels.try_emplace(label, frame);
    }
}

const AnimatorKeyframe* AnimatorTimeline::FindLabel(const TF50::TString& label) const
{
    const auto found = m_labels.find(label);
    return found == m_labels.end() ? nullptr : KeyframeAt(found->second);
}

} // namespace ZKT::Core::Tweening
