#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/navigation/objectmover.h"
#include "framework/objectref.h"

#include <optional>

namespace ZKT::Mass {

class Scale;
class StateMGMass;

/// The motion of weights, as the game hands it to each one. Pixels and seconds.
struct WeightMotion {
    float growth = 0; ///< Of the size, while the button is held.
    float gravitySpeed = 0;
    float acceleration = 0;
    float arrivalTolerance = 0;
};

/// A weight of the scales. The player's grows under the pointer while the button is held, then falls; a
/// weight that meets a resting scale's tray lands on it and becomes the scale's child. Its size is its
/// display scale, from 0.25 to 1.
class Weight : public Core::DisplayObjectContainer {
    TF50_CLASS(Weight, DisplayObjectContainer);

public:
    static constexpr float kStartSize = 0.25f;

    explicit Weight(const WeightMotion& motion);

    float GetSize() const { return GetScale().x; }
    bool IsGrowing() const { return m_growing; }
    bool IsFalling() const { return m_falling; }
    void SetScaleUnder(Scale* scale);

    /// Slides to a point of the parent.
    void MoveTo(TVec2 point);
    void SetMotion(float speed, float acceleration, TVec2 direction);
    /// Lets a growing weight go.
    void StartFall();

    void Update() override;
    bool OnMouseUp(const TPoint& point) override;
    /// A weight that grows goes with the press that made it.
    void OnMouseCancel() override;

private:
    void Grow(float seconds);
    void Land(Scale& scale);
    void KeepOnTray();

    Core::ObjectMover m_mover;
    WeightMotion m_motion;
    Core::ObjectRef<Scale> m_scale;
    std::optional<TVec2> m_target;
    bool m_growing = false;
    bool m_falling = false;
};

} // namespace ZKT::Mass
