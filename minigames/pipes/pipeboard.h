#pragma once

#include "minigames/common/grid.h"

#include <map>
#include <optional>
#include <vector>

namespace TF50 {
class TRandom;
}

namespace ZKT::Pipes {

/// What a cell of the pipes' board holds. Level scripts give the first three, 7 and 8 in a board's "map";
/// any other number blocks the cell.
enum CellValue : int {
    kFree = 0,
    kOutlet = 1,
    kInlet = 2,
    kAlsoFree = 3,
    kPipeOnFree = 4,
    kPipeOnOutlet = 5,
    kPipeOnInlet = 6,
    kRock = 7,
    kPipeStand = 8, ///< takes any number of pipes, and stays as it is; no path leads over it
};

/// The shapes of pipe, by the two neighbours that each joins.
enum PipeType : int {
    kVertical = 0,
    kHorizontal = 1,
    kUpRight = 2,
    kUpLeft = 3,
    kLeftDown = 4,
    kRightDown = 5,
};
inline constexpr int kPipeTypes = 6;

/// The step with which water that came in with `move` leaves a pipe of that type; no step when it cannot go
/// on. Moves are (Δrow, Δcolumn), so (1, 0) is water flowing down.
MiniGames::Cell GetExitMove(int type, MiniGames::Cell move);

/// How many pipes of each type the board hands out for a path from the outlet back to the inlet, the last
/// step being the inlet: a count that follows the path's turns, and one more of each type at random.
std::map<int, int> CountPipesForPath(const std::vector<MiniGames::Cell>& path, TRandom& random);

/// The rules of the pipes: cells with an inlet, an outlet and rocks, and pipes that the player lays on them.
/// Water comes into the inlet from above, and must leave the outlet downwards.
class PipeBoard {
public:
    using PipeId = size_t;

    PipeBoard() = default;
    /// The inlet and the outlet are the last cells of their values.
    explicit PipeBoard(MiniGames::Grid<int> cells);

    const MiniGames::Grid<int>& GetCells() const { return m_cells; }
    int ValueAt(MiniGames::Cell cell) const;
    std::optional<MiniGames::Cell> GetInlet() const { return m_inlet; }
    std::optional<MiniGames::Cell> GetOutlet() const { return m_outlet; }

    /// The cells of a way from the outlet back to the inlet over cells without a pipe or a rock; none when
    /// there is no such way, or no inlet or outlet.
    std::vector<MiniGames::Cell> FindPath() const;
    /// Puts up to `count` rocks on free cells at random, none of them cutting the last way through. Fewer
    /// when no further cell can take one.
    void PlaceRocks(int count, TRandom& random);

    /// A new pipe, on no cell yet.
    PipeId AddPipe(int type);
    /// Takes back the newest pipe, while it lies on no cell; false, and nothing changes, for any other.
    bool WithdrawPipe(PipeId id);
    /// Lays the pipe on the cell, lifting it off the one it was on. False, and nothing changes, when the cell
    /// takes no pipe.
    bool Drop(PipeId id, MiniGames::Cell cell);
    /// The pipe through which the water enters; it lies on the inlet.
    std::optional<PipeId> GetInletPipe() const { return m_inletPipe; }
    /// Whether the water runs from the inlet through pipes out of the outlet.
    bool IsConnected() const;

private:
    struct Pipe {
        int type = kVertical;
        std::optional<MiniGames::Cell> cell;
    };

    /// The first pipe laid down there, by the order of `AddPipe`.
    std::optional<PipeId> FindPipeAt(MiniGames::Cell cell) const;
    bool HasWayThrough() const { return !FindPath().empty(); }

    MiniGames::Grid<int> m_cells;
    std::optional<MiniGames::Cell> m_inlet;
    std::optional<MiniGames::Cell> m_outlet;
    std::vector<Pipe> m_pipes;
    std::optional<PipeId> m_inletPipe;
};

/// The cell whose middle lies nearest to the point, within `pixelDistance` of it; the later of two as near.
std::optional<MiniGames::Cell> NearestCell(const MiniGames::GridSize& size,
                                           const MiniGames::GridLayout& layout, TVec2 point);

} // namespace ZKT::Pipes
