#pragma once

// How the shipped mini-games are solved, for the tests that play them by input.

#include "core/foundation/rect.h"
#include "minigames/common/grid.h"
#include "minigames/doorsmaze/maze.h"
#include "minigames/lightsout/lightboard.h"
#include "minigames/mathtriangle/trianglerules.h"
#include "minigames/pipes/pipeboard.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace ZKT::Test::Solvers {

/// The lamps to press to put every lamp of the board out. Once the first row's presses are chosen, each lamp
/// left on forces a press beneath it. None when the board cannot be put out.
inline std::vector<MiniGames::Cell> PutOut(const LightsOutMG::LightBoard& start,
                                           const MiniGames::GridSize& size)
{
    for (int firstRow = 0; firstRow < 1 << size.Columns(); ++firstRow) {
        LightsOutMG::LightBoard board = start;
        std::vector<MiniGames::Cell> presses;
        for (const MiniGames::Cell cell : size.Cells()) {
            if (cell.row == 1 ? (firstRow >> (cell.column - 1) & 1) != 0
                              : board.IsOn(cell + MiniGames::kUp)) {
                board.Press(cell);
                presses.push_back(cell);
            }
        }
        if (board.IsDark()) {
            return presses;
        }
    }
    return {};
}

/// The first arrangement of the same numbers whose sides all make the target; none when there is none.
inline std::vector<int> ArrangeTriangle(std::vector<int> numbers, int target)
{
    std::ranges::sort(numbers);
    do {
        if (MathTriangleMG::AllSidesMatch(MathTriangleMG::SumSides(numbers), target)) {
            return numbers;
        }
    } while (std::ranges::next_permutation(numbers).found);
    return {};
}

/// A pipe of a type laid in a cell.
struct Laid {
    int type;
    MiniGames::Cell cell;
};

/// Pipes that lead the water from the inlet, where it comes from above, out of the outlet downwards, using no
/// more of each type than `left` allows; none when there is no such chain.
inline std::vector<Laid> ChainPipes(const Pipes::PipeBoard& board, std::map<int, int> left)
{
    using namespace Pipes;
    constexpr MiniGames::Cell kNoMove{0, 0};
    std::vector<Laid> chain;
    MiniGames::Grid<bool> used(board.GetCells());
    const std::function<bool(MiniGames::Cell, MiniGames::Cell)> extend = [&](MiniGames::Cell cell,
                                                                             MiniGames::Cell entering) {
        for (int type = 0; type < kPipeTypes; ++type) {
            const MiniGames::Cell leaving = GetExitMove(type, entering);
            if (leaving == kNoMove || left[type] == 0) {
                continue;
            }
            if (cell == board.GetOutlet()) {
                if (leaving != MiniGames::kDown) {
                    continue;
                }
                chain.push_back({type, cell});
                return true;
            }
            const MiniGames::Cell next = cell + leaving;
            const int value = board.ValueAt(next);
            if ((value != kFree && value != kOutlet && value != kAlsoFree) || used.ValueOr(next, true)) {
                continue;
            }
            --left[type];
            used.Set(next, true);
            chain.push_back({type, cell});
            if (extend(next, leaving)) {
                return true;
            }
            chain.pop_back();
            used.Set(next, false);
            ++left[type];
        }
        return false;
    };
    used.Set(*board.GetInlet(), true);
    return extend(*board.GetInlet(), MiniGames::kDown) ? chain : std::vector<Laid>{};
}

/// The fewest moves that bring the moving piece of the door maze to a goal; none when there is no way.
inline std::vector<DoorsMaze::Direction> LeadTheMouseOut(const DoorsMaze::Maze& start)
{
    using DoorsMaze::Direction;
    using Key = std::pair<std::pair<int, int>, std::vector<bool>>;
    const auto keyOf = [](const DoorsMaze::Maze& maze) {
        std::vector<bool> open;
        for (const DoorsMaze::DoorState& door : maze.GetDoors()) {
            open.push_back(door.open);
        }
        return Key{{maze.GetCurrent()->row, maze.GetCurrent()->column}, open};
    };
    std::map<Key, std::vector<Direction>> seen{{keyOf(start), {}}};
    std::deque<DoorsMaze::Maze> queue{start};
    while (!queue.empty()) {
        const DoorsMaze::Maze maze = queue.front();
        queue.pop_front();
        std::vector<Direction> path = seen[keyOf(maze)];
        if (maze.IsCurrentOnGoal()) {
            return path;
        }
        for (const Direction direction :
             {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            DoorsMaze::Maze next = maze;
            if (next.Move(direction) && seen.emplace(keyOf(next), path).second) {
                seen[keyOf(next)].push_back(direction);
                queue.push_back(next);
            }
        }
    }
    return {};
}

/// The shipped board of lamps.
inline const MiniGames::GridSize kShippedLamps(5, 5);

/// A stud of the shipped star threads, and where it must be dragged; the last move lights every star.
struct StudMove {
    const char* stud;
    TPoint to;
};
inline constexpr StudMove kStarThreads[] = {
    {"stud5", {520, 610}}, {"stud2", {620, 150}}, {"stud3", {860, 560}}, {"stud4", {200, 230}}};

/// How often each cube of the shipped padlock is clicked, from the first, to open it.
inline constexpr int kPadlockTurns[] = {2, 1, 3};

} // namespace ZKT::Test::Solvers
