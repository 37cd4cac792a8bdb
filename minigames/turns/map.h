#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/common/grid.h"
#include "minigames/turns/tiltboard.h"

#include <memory>
#include <vector>

namespace ZKT::Core::Tweening {
class Animator;
}

namespace ZKT::Turns {

class Piece;

/// The board of the turning pieces. It turns on screen by its animations "leftRotationAnimation" and
/// "rightRotationAnimation", about its own origin, and carries its pieces, which are its children, with it.
/// Cells are placed in its own coordinates. Scripts know it as "TurnsMap".
class Map : public Core::DisplayObjectContainer {
    TF50_CLASS(Map, DisplayObjectContainer);

public:
    Map();
    ~Map() override;

    const TiltBoard& GetBoard() const { return m_board; }
    /// Puts a new piece on its cell at once; false, and the piece stays where it is, when the cell is taken
    /// or off the board.
    bool PlacePiece(Piece& piece, MiniGames::Cell cell);
    /// A turn as an arrow's "arrowType" gives it. It is ignored while the board is still turning.
    void Turn(int kind);
    bool IsTurning() const { return m_turning == kTurnLeft || m_turning == kTurnRight; }

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;

private:
    /// The animation of that kind of turn; null for another kind, or when the level has none.
    Core::Tweening::Animator* FindTurnAnimation(int kind) const;
    void AddWalls();
    std::unique_ptr<Core::Tweening::Animator> MakeAnimator(const TWindowStyle& style, const TString& key);
    void OnTurnFinished();

    TiltBoard m_board;
    MiniGames::GridLayout m_layout;
    std::vector<Core::ObjectRef<Piece>> m_pieces; // as the board numbers them
    std::unique_ptr<Core::Tweening::Animator> m_leftRotation;
    std::unique_ptr<Core::Tweening::Animator> m_rightRotation;
    int m_turning = 0;
};

} // namespace ZKT::Turns
