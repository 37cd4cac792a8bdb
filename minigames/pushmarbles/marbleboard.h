#pragma once

#include "minigames/common/grid.h"

#include <optional>
#include <vector>

namespace ZKT::PushMarble {

/// What a cell holds. A board's "map" gives the first three; a marble's type is what its cell shows while it
/// lies there.
enum CellValue : int {
    kFloor = 0,
    kBlock = 1,
    kHole = 2,
    kPlayerMarble = 3,
    kPushableMarble = 4,
};

/// Which way the player's marble rolls: the meaning of an arrow button's "arrowType".
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

/// The step to the neighbour in that direction; none for a number that names no direction.
std::optional<MiniGames::Cell> StepOf(int direction);

/// The rules of pushing marbles. The player's marble rolls one cell at a time and shoves every marble in a
/// row before it, provided that the last one has a free cell or a hole in front of it. Blocks and the edge
/// stop everything. The board is solved once every pushable marble lies in a hole.
class MarbleBoard {
public:
    using MarbleId = size_t;

    MarbleBoard() = default;
    /// A cell outside the map is a block, so an empty map takes no marbles.
    explicit MarbleBoard(MiniGames::Grid<int> map);

    /// Adds a marble of that type, on that cell when the cell is free floor or an empty hole. A marble that
    /// could not be placed has no cell, and is never in a hole.
    MarbleId AddMarble(int type, MiniGames::Cell cell);
    /// Rolls the player's marble, the one placed last. False, and nothing moves, when the move is refused.
    bool MovePlayer(int direction);

    bool IsSolved() const;
    /// What the cell shows: a marble's type, or the ground beneath; a block outside the board.
    int ValueAt(MiniGames::Cell cell) const;
    std::optional<MiniGames::Cell> CellOf(MarbleId marble) const;
    bool IsInHole(MarbleId marble) const;
    std::optional<MiniGames::Cell> GetPlayerCell() const { return m_player; }
    const MiniGames::GridSize& GetSize() const { return m_squares; }

private:
    struct Square {
        int ground = kBlock;
        std::optional<MarbleId> marble;
    };

    struct Marble {
        int type = kPushableMarble;
        std::optional<MiniGames::Cell> cell;
        bool inHole = false;
    };

    bool Takes(MiniGames::Cell cell) const;
    bool Move(MiniGames::Cell step, MiniGames::Cell from);
    void Place(MarbleId id, MiniGames::Cell cell);

    MiniGames::Grid<Square> m_squares;
    std::vector<Marble> m_marbles;
    std::optional<MiniGames::Cell> m_player;
};

} // namespace ZKT::PushMarble
