#include "minigames/pushmarbles/statemgpushmarble.h"
#include "tests/minigames/minigamefixture.h"

#include <deque>
#include <map>

namespace ZKT::Test {
namespace {

using MiniGames::Cell;
using MiniGames::Grid;
using MiniGames::GridSize;
using PushMarble::Direction;
using PushMarble::MarbleBoard;
using PushMarble::StateMGPushMarble;

constexpr int kUp = static_cast<int>(Direction::Up);
constexpr int kDown = static_cast<int>(Direction::Down);
constexpr int kLeft = static_cast<int>(Direction::Left);
constexpr int kRight = static_cast<int>(Direction::Right);
constexpr const char* kArrows[] = {"up", "down", "left", "right"};

/// One row: "." floor, "#" block, "O" hole, "P" the player's marble, "m" a marble to push; "p" and "@" are
/// those two in a hole.
MarbleBoard Row(const std::string& cells)
{
    Grid<int> map(GridSize(1, static_cast<int>(cells.size())));
    for (int column = 1; column <= map.Columns(); ++column) {
        const char cell = cells[column - 1];
        const bool hole = cell == 'O' || cell == 'p' || cell == '@';
        map.Set({1, column}, cell == '#' ? PushMarble::kBlock
                             : hole      ? PushMarble::kHole
                                         : PushMarble::kFloor);
    }
    MarbleBoard board(map);
    for (int column = 1; column <= map.Columns(); ++column) {
        if (cells[column - 1] == 'm' || cells[column - 1] == '@') {
            board.AddMarble(PushMarble::kPushableMarble, {1, column});
        }
    }
    for (int column = 1; column <= map.Columns(); ++column) {
        if (cells[column - 1] == 'P' || cells[column - 1] == 'p') {
            board.AddMarble(PushMarble::kPlayerMarble, {1, column});
        }
    }
    return board;
}

/// The row as `Row` reads it, with a marble in a hole as "@" and the player's marble on one as "p".
std::string Show(const MarbleBoard& board)
{
    std::string cells;
    for (int column = 1; column <= board.GetSize().Columns(); ++column) {
        switch (board.ValueAt({1, column})) {
        case PushMarble::kBlock:
            cells += '#';
            break;
        case PushMarble::kHole:
            cells += 'O';
            break;
        default:
            cells += '.';
        }
    }
    for (MarbleBoard::MarbleId id = 0; board.CellOf(id); ++id) {
        const char shown = board.ValueAt(*board.CellOf(id)) == PushMarble::kPlayerMarble ? 'P' : 'm';
        cells[board.CellOf(id)->column - 1] = board.IsInHole(id) ? (shown == 'P' ? 'p' : '@') : shown;
    }
    return cells;
}

/// The fewest moves that solve the board, found breadth first.
std::vector<int> Solve(const MarbleBoard& start)
{
    using Key = std::vector<int>;
    const auto keyOf = [](const MarbleBoard& board) {
        Key key;
        for (const Cell cell : board.GetSize().Cells()) {
            key.push_back(board.ValueAt(cell));
        }
        return key;
    };
    std::map<Key, std::pair<Key, int>> cameFrom{{keyOf(start), {}}};
    std::deque<MarbleBoard> open{start};
    while (!open.empty()) {
        const MarbleBoard board = open.front();
        open.pop_front();
        if (board.IsSolved()) {
            std::vector<int> moves;
            for (Key key = keyOf(board); !cameFrom[key].first.empty(); key = cameFrom[key].first) {
                moves.insert(moves.begin(), cameFrom[key].second);
            }
            return moves;
        }
        for (const int direction : {kUp, kDown, kLeft, kRight}) {
            MarbleBoard next = board;
            if (next.MovePlayer(direction) &&
                cameFrom.try_emplace(keyOf(next), keyOf(board), direction).second) {
                open.push_back(next);
            }
        }
    }
    return {};
}

TEST(MarbleBoard, PushesRowsOfMarblesUntilSomethingStopsThem)
{
    const struct {
        const char* before;
        int direction;
        bool moved;
        const char* after;
    } cases[] = {
        {"Pmm.", kRight, true, ".Pmm"}, {"Pmm#", kRight, false, "Pmm#"}, {"Pmmm", kRight, false, "Pmmm"},
        {"PmO.", kRight, true, ".P@."}, {".P@.", kRight, true, "..pm"},  {".PO.", kRight, true, "..p."},
        {"..p.", kRight, true, "..OP"}, {"#P..", kLeft, false, "#P.."},  {"P...", kUp, false, "P..."},
        {"P...", 7, false, "P..."},     {"mmm.", kRight, false, "mmm."},
    };
    for (const auto& [before, direction, moved, after] : cases) {
        MarbleBoard board = Row(before);
        EXPECT_EQ(board.MovePlayer(direction), moved) << before;
        EXPECT_EQ(Show(board), after) << before;
    }
}

TEST(MarbleBoard, IsSolvedWhileEveryPushableMarbleLiesInAHole)
{
    MarbleBoard board = Row("PmmOO.");
    EXPECT_FALSE(board.IsSolved());
    EXPECT_TRUE(board.MovePlayer(kRight));
    EXPECT_FALSE(board.IsSolved());
    EXPECT_TRUE(board.MovePlayer(kRight));
    EXPECT_EQ(Show(board), "..P@@.");
    EXPECT_TRUE(board.IsSolved());
    EXPECT_TRUE(board.MovePlayer(kLeft));
    EXPECT_TRUE(board.IsSolved());
}

TEST(MarbleBoard, RefusesToPlaceAMarbleOffTheBoardOrOnAnything)
{
    MarbleBoard board = Row(".#m");
    for (const Cell cell : {Cell{0, 1}, Cell{1, 0}, Cell{1, 4}, Cell{2, 1}, Cell{1, 2}, Cell{1, 3}}) {
        const auto id = board.AddMarble(PushMarble::kPlayerMarble, cell);
        EXPECT_FALSE(board.CellOf(id)) << cell.row << ", " << cell.column;
    }
    EXPECT_FALSE(board.GetPlayerCell());
    EXPECT_FALSE(board.MovePlayer(kLeft));

    MarbleBoard empty;
    EXPECT_FALSE(empty.CellOf(empty.AddMarble(PushMarble::kPlayerMarble, {1, 1})));
}

class PushingMarbles : public MiniGameFixture {
protected:
    void ClickArrow(int direction) { ClickOn(kArrows[direction]); }
};

TEST_F(PushingMarbles, TheShippedLevelIsSolvedByClicksAndEndsWithItsReward)
{
    const auto& game = OpenGame<StateMGPushMarble>("pushmarbles");
    StepTime(3000);
    Photograph("mg_pushmarbles");

    const Cell start = *game.GetBoard().GetPlayerCell();
    ClickArrow(kRight);
    ClickArrow(kRight);
    EXPECT_EQ(*game.GetBoard().GetPlayerCell(), start + MiniGames::kRight) << "the edge stops the marble";
    ClickArrow(kLeft);

    const std::vector<int> moves = Solve(game.GetBoard());
    ASSERT_GE(moves.size(), 30u) << "the puzzle is worth solving";
    const TVec2 before = Find("player").GetGlobalPosition();
    for (const int direction : moves) {
        EXPECT_FALSE(game.IsSolved());
        EXPECT_TRUE(IsShown("gameContainer"));
        ClickArrow(direction);
    }
    EXPECT_NE(Find("player").GetGlobalPosition(), before);
    EXPECT_TRUE(game.IsSolved());
    EXPECT_FALSE(IsShown("gameContainer"));
    EXPECT_TRUE(Game().GetCondition("pushmarbles_solved"));
    EXPECT_TRUE(Game().GetCondition("pushmarbles_ending_seen"));
    StepTime(1500);
    Photograph("mg_pushmarbles_solved");
    CollectReward();
    FinishGame();
}

TEST_F(PushingMarbles, OnceSolvedOrSkippedTheSkipCanNoLongerBePressed)
{
    constexpr const char* kSkip = "skipThisMinigame";
    // A press on the skip of a board solved by hand would have the game, and the diary, tell of a skip.
    const auto& solved = OpenGame<StateMGPushMarble>("pushmarbles");
    WaitForSkip();
    const TPoint skip = PointOn(Find(kSkip));
    for (const int direction : Solve(solved.GetBoard())) {
        ClickArrow(direction);
    }
    ASSERT_TRUE(solved.IsSolved());
    Step();
    EXPECT_FALSE(IsShown(kSkip));
    Click(skip);
    Settle();
    EXPECT_FALSE(solved.WasSkipped());
    Photograph("mg_pushmarbles_solved_without_skip");
    CollectReward();
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();

    // A skip is spent once.
    const auto& skipped = OpenGame<StateMGPushMarble>("pushmarbles");
    ClickSkip();
    Step();
    EXPECT_TRUE(skipped.WasSkipped());
    EXPECT_FALSE(IsShown(kSkip));
    CollectReward();
    EXPECT_EQ(EndingTitle(), "Puzzle Skipped");
    FinishGame();
}

TEST_F(PushingMarbles, AMarbleStartingInAHoleWinsAtTheFirstMoveAndABadStartIsReported)
{
    const auto& game = OpenCustomGame<StateMGPushMarble>(R"({
        id = "pushmarbles", type = "StateMGPushMarble", endGameCondition = "row_solved",
        ZktContainer{ name = "gameContainer",
            PushMarbleMap{ rows = 1, columns = 4, pixelDistance = 64, map = { 2, 0, 0 } },
            PushMarbleMarbles{ rowPositon = 1, columnPositon = 1 },
            PushMarbleMarbles{ rowPositon = 0, columnPositon = 3, marbleType = 3 },
            PushMarbleMarbles{ rowPositon = 1, columnPositon = 2, marbleType = 3 },
            ArrowControl(UI.Merge({ name = "right", arrowType = 3, transformMatrix = { x = 400, y = 400 } },
                                  UI.Looks("level/minigames/pushmarbles/textures/arrow_right"))) } })");
    EXPECT_TRUE(LogContains("cannot lie on row 0, column 3"));
    EXPECT_TRUE(LogContains("named \"up\""));
    EXPECT_EQ(game.GetBoard().ValueAt({1, 4}), PushMarble::kBlock) << "a missing entry is a block";
    EXPECT_FALSE(game.IsSolved());
    EXPECT_FALSE(Game().GetCondition("row_solved"));

    ClickArrow(kRight);
    EXPECT_EQ(game.GetBoard().GetPlayerCell(), (Cell{1, 3}));
    EXPECT_TRUE(game.IsSolved());
    EXPECT_TRUE(Game().GetCondition("row_solved"));
    EXPECT_TRUE(LogContains("named \"end_animation\""));
    ClearLog();
    LeaveGame();
}

TEST_F(PushingMarbles, TheSkipButtonSolvesTheBoardAndLeavesTheRewardToTake)
{
    const auto& game = OpenGame<StateMGPushMarble>("pushmarbles");
    EXPECT_FALSE(IsRewardOffered());
    ClickSkip();
    EXPECT_TRUE(game.IsSolved());
    EXPECT_TRUE(Game().GetCondition("pushmarbles_solved"));
    EXPECT_FALSE(game.IsCompleted());
    CollectReward();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
