#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Jump {

/// A piece of the jump board, which puts itself on its cell of the map as it is built. The one of
/// "pieceType" 3 is the player's; others only stand in its way. Scripts know it as "JumpPiece".
class Piece : public Core::DisplayObjectContainer {
    TF50_CLASS(Piece, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
    /// A piece's own children are not updated.
    void Update() override {}

private:
    static constexpr int kDefaultType = 4;

    int m_pieceType = 3;
};

} // namespace ZKT::Jump
