#pragma once

#include "core/foundation/color.h"
#include "core/foundation/drawinfo.h"
#include "framework/tweening/sourcerect.h"
#include "framework/tweening/tween.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ZKT::Core::Tweening {

/// Which way round an angle travels to the next keyframe.
enum class RotateDirection { Shortest = 0, Increasing = 1, Decreasing = 2 };

/// The values that some channels have at one frame of a timeline, and the tweens that lead on from there.
class AnimatorKeyframe {
public:
    /// What a table gives for a channel that it leaves alone.
    static constexpr float kNotKeyed = -99999.0f;

    AnimatorKeyframe() = default;
    /// The table's "index" is multiplied by `multiplier`.
    AnimatorKeyframe(const TF50::TLuaTable& table, float multiplier);

    int GetIndex() const { return m_index; }
    /// A keyframe at index 0 keys every channel: those still missing get their neutral values.
    void SetIndex(int index);

    /// 0 for a channel that is not keyed.
    float GetValue(AnimationChannel channel) const;
    void SetValue(AnimationChannel channel, float value) { m_values[channel] = value; }
    bool IsKeyed(AnimationChannel channel) const { return m_values.contains(channel); }
    /// Whether this keyframe takes the channel over from earlier ones, with or without a value of its own.
    bool HasChannel(AnimationChannel channel) const;

    /// The first tween aimed at the channel or at its pair. One aimed at `All` is found only under `All`.
    const Tween* GetTween(AnimationChannel channel) const;
    void AddTween(std::unique_ptr<Tween> tween);
    void RemoveTween(const Tween& tween);
    const std::vector<std::unique_ptr<Tween>>& GetTweens() const { return m_tweens; }

    /// A blank keyframe hides the animated object.
    bool IsBlank() const { return m_blank; }
    void SetBlank(bool blank) { m_blank = blank; }
    TF50::BlendMode GetBlendMode() const { return m_blendMode; }
    RotateDirection GetRotateDirection() const { return m_rotateDirection; }
    /// Extra full turns, when the direction is not `Shortest`.
    int GetRotateTimes() const { return m_rotateTimes; }

    const std::optional<TF50::TColor>& GetColor() const { return m_color; }
    const std::optional<SourceRect>& GetSourceRect() const { return m_sourceRect; }

private:
    void Load(const TF50::TLuaTable& table, float multiplier);
    void LoadChannels(const TF50::TLuaTable& table);
    void FillDefaults();

    int m_index = 0;
    bool m_blank = false;
    int m_rotateTimes = 0;
    RotateDirection m_rotateDirection = RotateDirection::Shortest;
    TF50::BlendMode m_blendMode = TF50::BlendMode::Normal;
    std::optional<TF50::TColor> m_color;
    std::optional<SourceRect> m_sourceRect;
    std::vector<std::unique_ptr<Tween>> m_tweens;
    std::map<AnimationChannel, float> m_values;
};

} // namespace ZKT::Core::Tweening
