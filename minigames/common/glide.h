#pragma once

#include "framework/navigation/objectmover.h"

#include <optional>

namespace ZKT::MiniGames {

/// Whether a step from `before` to `after` ends closer than `tolerance` to the target, or reaches or passes
/// it. A step of no length passes nothing.
bool HasArrived(TVec2 before, TVec2 after, TVec2 target, float tolerance);

/// Carries a piece in a straight line, on its state's clock, and puts it exactly on its target however long
/// a frame takes. The piece calls `Update` from its own, also while it rests.
class Glide {
public:
    explicit Glide(Core::DisplayObject& piece) : m_mover(&piece) {}

    /// The target is in the coordinates of the piece's parent; the units are pixels and seconds.
    void MoveTo(TVec2 target, float speed, float acceleration = 0);
    /// Leaves the piece where it is.
    void Stop();
    /// One step; true when the piece has just arrived.
    bool Update(float tolerance = 0);

    bool IsMoving() const { return m_target.has_value(); }

private:
    Core::ObjectMover m_mover;
    std::optional<TVec2> m_target;
};

} // namespace ZKT::MiniGames
