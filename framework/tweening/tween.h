#pragma once

#include "framework/tweening/animationchannel.h"

#include <memory>

namespace TF50 {
class TLuaTable;
}

namespace ZKT::Core::Tweening {

/// Decides how a channel moves from one keyframe's value to the next one's.
class Tween {
public:
    Tween() = default;
    /// Reads "target".
    explicit Tween(const TF50::TLuaTable& table);
    virtual ~Tween() = default;

    AnimationChannel GetTarget() const { return m_target; }
    void SetTarget(AnimationChannel target) { m_target = target; }

    /// The value `time` into a move from `begin` to `begin + change` that lasts `duration`.
    virtual float Evaluate(float time, float begin, float change, float duration) const = 0;

private:
    AnimationChannel m_target = AnimationChannel::All;
};

/// The tween that a table's "type" names, or null when it names none.
std::unique_ptr<Tween> CreateTween(const TF50::TLuaTable& table);

} // namespace ZKT::Core::Tweening
