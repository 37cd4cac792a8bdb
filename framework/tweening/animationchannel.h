#pragma once

namespace ZKT::Core::Tweening {

/// A property that keyframes key and tweens ease. Scripts give these numbers as a tween's "target".
/// `All`, `Position`, `Scale` and `Skew` are groups: targets of tweens that hold no value of their own.
enum class AnimationChannel {
    All = 0,
    X = 1,
    Y = 2,
    Position = 3,
    Scale = 4,
    ScaleX = 5,
    ScaleY = 6,
    Skew = 7,
    SkewX = 8,
    SkewY = 9,
    Alpha = 10,
    Color = 11,
    SourceRect = 12,
};

/// The value at which a channel leaves an object as it is.
constexpr float NeutralValue(AnimationChannel channel)
{
    using enum AnimationChannel;
    return channel == ScaleX || channel == ScaleY || channel == Alpha ? 1.0f : 0.0f;
}

} // namespace ZKT::Core::Tweening
