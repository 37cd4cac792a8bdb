#pragma once

#include "minigames/common/grid.h"

#include <optional>

namespace ZKT::Jump {

/// What a cell of the board holds. Any value from `kPlayer` on is a piece standing there, or a cell that the
/// map gives such a value, and bears nothing more.
enum CellType : int {
    kTile = 0, ///< Bears one piece; once the piece leaves, it is gone.
    kHole = 1, ///< A piece jumps over it.
    kPad = 2,  ///< Bears a piece as often as one comes.
    kPlayer = 3,
};

/// The arrows' values.
enum Direction : int { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

struct JumpMove {
    enum class Outcome {
        Refused,   ///< Straight back the way the piece came; nothing changes.
        NoLanding, ///< Only holes up to the edge; nothing changes but the last direction.
        Landed,    ///< The piece left its cell and stands on the landing cell.
        Blocked,   ///< The landing cell holds a piece: the player's cell is left, yet the piece stays on it.
    };

    Outcome outcome = Outcome::Refused;
    std::optional<MiniGames::Cell> left;
    std::optional<MiniGames::Cell> landing;
};

/// The rules of the jumping piece game: the player's piece jumps over holes to the next cell that is not one,
/// never straight back, and every tile can be stood on only once.
class JumpBoard {
public:
    JumpBoard() = default;
    explicit JumpBoard(MiniGames::Grid<int> cells) : m_cells(std::move(cells)) {}

    const MiniGames::GridSize& GetSize() const { return m_cells; }
    /// A hole outside the board.
    int TypeAt(MiniGames::Cell cell) const { return m_cells.ValueOr(cell, kHole); }
    int CountTiles() const;

    /// Stands a piece on a tile or a pad. False, and nothing changes, on any other cell. A piece of type
    /// `kPlayer` becomes the one that moves.
    bool Place(MiniGames::Cell cell, int pieceType);
    std::optional<MiniGames::Cell> GetPlayerCell() const { return m_player; }

    JumpMove Move(int direction);

private:
    std::optional<MiniGames::Cell> FindLanding(int direction) const;

    MiniGames::Grid<int> m_cells;
    std::optional<MiniGames::Cell> m_player;
    bool m_playerOnPad = false;
    int m_lastDirection = kRight;
};

} // namespace ZKT::Jump
