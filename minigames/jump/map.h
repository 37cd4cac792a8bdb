#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/jump/jumpboard.h"

namespace ZKT::Jump {

class MapPosition;
class Piece;

/// The jump board. Its cells go into its parent, above what is already there, and the pieces must stand in
/// that parent too. Scripts know it as "JumpMap"; it must come before the pieces.
class Map : public Core::DisplayObjectContainer {
    TF50_CLASS(Map, DisplayObjectContainer);

public:
    Map();
    ~Map() override;

    const JumpBoard& GetBoard() const { return m_board; }
    /// Stands the piece on a tile or a pad, and answers whether it could.
    bool Place(Piece& piece, MiniGames::Cell cell, int pieceType);
    /// Moves the player's piece, if there is one, in a direction of `Direction`.
    JumpMove Move(int direction);

    void PostChildrenInit(const TWindowStyle& style) override;
    /// The map's own children are not updated.
    void Update() override {}

private:
    MapPosition* CellAt(MiniGames::Cell cell) const;

    JumpBoard m_board;
    MiniGames::GridLayout m_layout;
    MiniGames::Grid<Core::ObjectRef<MapPosition>> m_cells;
    Core::ObjectRef<Piece> m_player; // the piece that the arrows move, also when a cell is left without it
};

} // namespace ZKT::Jump
