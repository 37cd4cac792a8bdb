#include "framework/tweening/animatorkeyframe.h"

#include "core/foundation/numeric.h"
#include "core/script/luatable.h"

#include <algorithm>

namespace ZKT::Core::Tweening {

namespace {

using Channel = AnimationChannel;

constexpr struct {
    Channel channel;
    const char* key;
} kNumberChannels[] = {
    {Channel::X, "x"},           {Channel::Y, "y"},         {Channel::ScaleX, "scaleX"},
    {Channel::ScaleY, "scaleY"}, {Channel::SkewX, "skewX"}, {Channel::SkewY, "skewY"},
    {Channel::Alpha, "alpha"},
};

/// The value of the colour and source-rectangle channels while they are keyed.
constexpr float kPresent = 1.0f;

/// The group that a channel forms with its twin on the other axis; the channel itself when it has none.
Channel PairOf(Channel channel)
{
    switch (channel) {
    case Channel::X:
    case Channel::Y:
        return Channel::Position;
    case Channel::ScaleX:
    case Channel::ScaleY:
        return Channel::Scale;
    case Channel::SkewX:
    case Channel::SkewY:
        return Channel::Skew;
    default:
        return channel;
    }
}

RotateDirection ToRotateDirection(int number)
{
    const auto direction = static_cast<RotateDirection>(number);
    const bool isNamed = direction == RotateDirection::Shortest || direction == RotateDirection::Increasing;
    return isNamed ? direction : RotateDirection::Decreasing;
}

} // namespace

AnimatorKeyframe::AnimatorKeyframe(const TF50::TLuaTable& table, float multiplier)
{
    Load(table, multiplier);
}

void AnimatorKeyframe::Load(const TF50::TLuaTable& table, float multiplier)
{
    m_rotateDirection = ToRotateDirection(table.GetInt("rotateDirection"));
    m_rotateTimes = table.GetInt("rotateTimes");
    m_blank = table.GetBool("blank");
    m_blendMode = static_cast<TF50::BlendMode>(table.GetInt("blendMode"));
    LoadChannels(table);
    SetIndex(TF50::Truncate(table.GetFloat("index") * multiplier));
    for (const TF50::TLuaTable& tween : table.GetTableOrEmpty("tweens").Tables()) {
        AddTween(CreateTween(tween));
    }
}

void AnimatorKeyframe::LoadChannels(const TF50::TLuaTable& table)
{
    for (const auto& [channel, key] : kNumberChannels) {
        const float value = table.GetFloat(key, kNotKeyed);
        if (value >= kNotKeyed + 1.0f) {
            SetValue(channel, value);
        }
    }
    if (const auto color = table.GetTable("color")) {
        m_color = TF50::TColor{color->GetFloat("red", 1.0f), color->GetFloat("green", 1.0f),
                               color->GetFloat("blue", 1.0f), 1.0f};
        SetValue(Channel::Color, kPresent);
    }
    if (const auto rect = table.GetTable("sourceRect")) {
        m_sourceRect = SourceRect{rect->GetFloat("x1"), rect->GetFloat("y1"), rect->GetFloat("x2", 1.0f),
                                  rect->GetFloat("y2", 1.0f)};
        SetValue(Channel::SourceRect, kPresent);
    }
}

void AnimatorKeyframe::SetIndex(int index)
{
    m_index = index;
    if (index == 0) {
        FillDefaults();
    }
}

void AnimatorKeyframe::FillDefaults()
{
    for (const auto& entry : kNumberChannels) {
        m_values.try_emplace(entry.channel, NeutralValue(entry.channel));
    }
    if (m_values.try_emplace(Channel::Color, kPresent).second) {
        m_color = TF50::TColor{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

float AnimatorKeyframe::GetValue(Channel channel) const
{
    const auto found = m_values.find(channel);
    return found == m_values.end() ? 0.0f : found->second;
}

bool AnimatorKeyframe::HasChannel(Channel channel) const
{
    return channel == Channel::All || m_blank || IsKeyed(channel) || GetTween(Channel::All);
}

const Tween* AnimatorKeyframe::GetTween(Channel channel) const
{
    const auto found = std::ranges::find_if(m_tweens, [channel](const auto& tween) {
        return tween->GetTarget() == channel || tween->GetTarget() == PairOf(channel);
    });
    return found == m_tweens.end() ? nullptr : found->get();
}

void AnimatorKeyframe::AddTween(std::unique_ptr<Tween> tween)
{
    if (tween) {
        m_tweens.push_back(std::move(tween));
    }
}

void AnimatorKeyframe::RemoveTween(const Tween& tween)
{
    std::erase_if(m_tweens, [&tween](const auto& owned) { return owned.get() == &tween; });
}

} // namespace ZKT::Core::Tweening
