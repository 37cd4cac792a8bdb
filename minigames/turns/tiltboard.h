#pragma once

#include "minigames/common/grid.h"

#include <optional>
#include <vector>

namespace ZKT::Turns {

/// Ways on the board are in its own frame, whatever the board's turn on screen.
using MiniGames::Direction;

/// What an arrow's "arrowType" asks for.
enum TurnKind { kTurnLeft = 2, kTurnRight = 3 };

struct TiltPiece {
    int type = 0;
    /// The cell that it holds; it keeps that of its last hold once it is on a goal.
    MiniGames::Cell cell;
    bool onGoal = false;
};

/// The rules of the turning pieces: a board of walls and goals in which pieces fall the way that gravity
/// points, until a wall, a blocking piece or the edge stops them or they drop into a goal. A turn of the
/// board turns the gravity with it.
class TiltBoard {
public:
    enum Value { kFree = 0, kWall = 1, kGoal = 2, kBlocking = 3 };

    /// Where a piece slides to. It may end on a cell that another piece holds, which then stays that one's.
    struct Slide {
        size_t piece = 0;
        MiniGames::Cell to;
    };

    TiltBoard() = default;
    /// The values of a level's "map".
    explicit TiltBoard(MiniGames::Grid<int> cells) : m_cells(std::move(cells)) {}

    /// Puts a new piece on a free cell or a goal; its index among the pieces, or nothing when the cell is
    /// taken or off the board.
    std::optional<size_t> AddPiece(int type, MiniGames::Cell cell);
    /// Turns the gravity by the kind of turn, then lets the pieces fall. The slides come in their order;
    /// a piece may slide more than once.
    std::vector<Slide> Tilt(int kind);

    Direction GetGravity() const { return m_gravity; }
    const std::vector<TiltPiece>& GetPieces() const { return m_pieces; }
    int ValueAt(MiniGames::Cell cell) const { return m_cells.ValueOr(cell, kWall); }
    const MiniGames::Grid<int>& GetCells() const { return m_cells; }

private:
    std::optional<MiniGames::Cell> SlideEnd(const TiltPiece& piece) const;
    bool Place(TiltPiece& piece, MiniGames::Cell cell);

    MiniGames::Grid<int> m_cells;
    std::vector<TiltPiece> m_pieces;
    Direction m_gravity = Direction::Down;
};

} // namespace ZKT::Turns
