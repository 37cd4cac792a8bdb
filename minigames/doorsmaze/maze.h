#pragma once

#include "minigames/common/grid.h"

#include <optional>
#include <vector>

namespace ZKT::DoorsMaze {

using MiniGames::Direction;

/// A door swings about one corner of its cell, between the two sides that meet there, and bars the side it
/// lies along. Corner 0 is the top left one: its door lies along the left side when closed and along the
/// top when open. Each further corner is a quarter turn on, clockwise.
struct DoorState {
    int corner = 0;
    bool open = true;

    /// The door after the piece has come into its cell, moving that way.
    DoorState AfterEntering(Direction direction) const;
    /// The door after the piece has left its cell that way; nothing when the door bars that side.
    std::optional<DoorState> AfterLeaving(Direction direction) const;
};

/// The rules of the door maze: the walls, goals and pieces of a board, and the doors that swing as the one
/// moving piece passes through their cells.
class Maze {
public:
    enum Value { kFree = 0, kWall = 1, kGoal = 2, kMovingPiece = 3 };

    Maze() = default;
    /// The values of a level's "map"; a piece's type stands for the piece.
    explicit Maze(MiniGames::Grid<int> cells) : m_cells(std::move(cells)) {}

    /// Puts a piece of that type on a free cell or a goal, and answers whether it stands on a goal; nothing
    /// when the cell is taken or off the board. A moving piece becomes the one that the arrows move.
    std::optional<bool> PlacePiece(int type, MiniGames::Cell cell);
    /// The door's index, or nothing when the cell is off the board or has a door already.
    std::optional<int> AddDoor(MiniGames::Cell cell, DoorState door);
    /// Moves the moving piece one cell; false when the move is refused.
    bool Move(Direction direction);
    /// Whether a move that way is refused by the door of the moving piece's cell alone.
    bool IsBarredByDoor(Direction direction) const;

    int ValueAt(MiniGames::Cell cell) const { return m_cells.ValueOr(cell, kWall); }
    const std::vector<DoorState>& GetDoors() const { return m_doors; }
    /// Where the moving piece is; nothing before one is placed.
    std::optional<MiniGames::Cell> GetCurrent() const { return m_current; }
    bool IsCurrentOnGoal() const { return m_currentOnGoal; }

private:
    DoorState* DoorAt(MiniGames::Cell cell);
    const DoorState* DoorAt(MiniGames::Cell cell) const;

    MiniGames::Grid<int> m_cells;
    std::vector<DoorState> m_doors;
    std::vector<MiniGames::Cell> m_doorCells;
    std::optional<MiniGames::Cell> m_current;
    bool m_currentOnGoal = false;
};

} // namespace ZKT::DoorsMaze
