#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/doorsmaze/maze.h"

namespace ZKT::DoorsMaze {

/// A piece on the board of the door maze; that of "pieceType" 3 is the one the arrows move. Its picture,
/// "piece_texture", faces left until the piece first moves. Scripts know it as "DoorsMazePiece".
class Piece : public Core::DisplayObjectContainer {
    TF50_CLASS(Piece, DisplayObjectContainer);

public:
    int GetType() const { return m_type; }
    bool IsOnGoal() const { return m_onGoal; }
    void SetOnGoal(bool onGoal) { m_onGoal = onGoal; }
    /// Turns the picture to face the way of the last move.
    void FaceDirection(Direction direction);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override {}

private:
    static constexpr int kDefaultType = 4;

    int m_type = kDefaultType;
    bool m_onGoal = false;
    Core::ObjectRef<DisplayObject> m_picture;
};

} // namespace ZKT::DoorsMaze
