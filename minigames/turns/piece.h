#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/navigation/objectmover.h"

#include <optional>

namespace ZKT::Turns {

/// A piece of the turning pieces, a child of the board. It glides at its "speed" to the cell that it falls
/// to, and vanishes once it comes to rest in a goal, which completes the scene. Pieces of "pieceType" 3 stop
/// one another; others pass through each other. Scripts know it as "TurnsPiece".
class Piece : public Core::DisplayObjectContainer {
    TF50_CLASS(Piece, DisplayObjectContainer);

public:
    Piece();

    int GetType() const { return m_type; }
    void SetOnGoal(bool onGoal) { m_onGoal = onGoal; }
    bool IsMoving() const { return m_target.has_value(); }
    /// The target is in the board's coordinates.
    void MoveTo(TVec2 target);
    void Stop();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;

private:
    static constexpr int kDefaultType = 4;

    void Arrive();

    Core::ObjectMover m_mover;
    int m_type = kDefaultType;
    float m_speed = 0;
    bool m_onGoal = false;
    std::optional<TVec2> m_target;
};

} // namespace ZKT::Turns
