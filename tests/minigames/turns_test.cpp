#include "minigames/turns/map.h"
#include "minigames/turns/piece.h"
#include "minigames/turns/statemgturns.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace ZKT::Test {
namespace {

using MiniGames::Cell;
using MiniGames::Grid;
using MiniGames::GridSize;
using Turns::Direction;
using Turns::kTurnLeft;
using Turns::kTurnRight;
using Turns::TiltBoard;

TiltBoard BoardOf(int rows, int columns, std::vector<int> values)
{
    const GridSize size(rows, columns);
    Grid<int> cells(size);
    for (const Cell cell : size.Cells()) {
        cells.Set(cell, values[*size.IndexOf(cell)]);
    }
    return TiltBoard(cells);
}

bool AnyOnGoal(const TiltBoard& board)
{
    return std::ranges::any_of(board.GetPieces(), &Turns::TiltPiece::onGoal);
}

/// The fewest turns that drop a piece into a goal.
std::vector<int> Solve(const TiltBoard& start)
{
    using Key = std::pair<int, std::vector<std::pair<int, int>>>;
    const auto keyOf = [](const TiltBoard& board) {
        Key key{static_cast<int>(board.GetGravity()), {}};
        for (const auto& piece : board.GetPieces()) {
            key.second.emplace_back(piece.cell.row, piece.cell.column);
        }
        return key;
    };
    std::map<Key, std::vector<int>> seen{{keyOf(start), {}}};
    std::deque<TiltBoard> queue{start};
    while (!queue.empty()) {
        const TiltBoard board = queue.front();
        queue.pop_front();
        const std::vector<int> path = seen[keyOf(board)];
        for (const int kind : {kTurnLeft, kTurnRight}) {
            TiltBoard next = board;
            next.Tilt(kind);
            std::vector<int> longer = path;
            longer.push_back(kind);
            if (AnyOnGoal(next)) {
                return longer;
            }
            if (seen.emplace(keyOf(next), longer).second) {
                queue.push_back(next);
            }
        }
    }
    return {};
}

class TurningPieces : public MiniGameFixture {
protected:
    static Turns::Map& Tray() { return Find<Turns::Map>("tray"); }

    void ClickTurn(int kind) { ClickOn(kind == kTurnLeft ? "left" : "right"); }
    void WaitForRest()
    {
        const auto resting = [] {
            const auto pieces = Tray().GetChildrenOfKind<Turns::Piece>();
            return !Tray().IsTurning() && std::ranges::none_of(pieces, &Turns::Piece::IsMoving);
        };
        ASSERT_TRUE(StepUntil(std::function<bool()>(resting), 5000));
    }
};

TEST(TiltBoard, GravityTurnsWithTheBoard)
{
    const struct {
        std::vector<int> kinds;
        Direction gravity;
    } cases[] = {
        {{}, Direction::Down},
        {{kTurnLeft}, Direction::Left},
        {{kTurnRight}, Direction::Right},
        {{kTurnLeft, kTurnLeft}, Direction::Up},
        {{kTurnRight, kTurnRight, kTurnRight}, Direction::Left},
        {{kTurnLeft, kTurnRight, 7}, Direction::Down},
    };
    for (const auto& [kinds, gravity] : cases) {
        TiltBoard board = BoardOf(1, 1, {0});
        for (const int kind : kinds) {
            board.Tilt(kind);
        }
        EXPECT_EQ(board.GetGravity(), gravity) << kinds.size();
    }
}

TEST(TiltBoard, BlockingPiecesSettleInOneTurnAndOthersPassThrough)
{
    // The pieces listed first lie furthest from the wall they fall to.
    TiltBoard blocking = BoardOf(1, 5, {0, 0, 0, 0, 1});
    blocking.AddPiece(3, {1, 1});
    blocking.AddPiece(3, {1, 2});
    blocking.AddPiece(3, {1, 3});
    blocking.Tilt(kTurnRight);
    EXPECT_EQ(blocking.GetPieces()[0].cell, (Cell{1, 2}));
    EXPECT_EQ(blocking.GetPieces()[2].cell, (Cell{1, 4}));
    EXPECT_EQ(blocking.ValueAt({1, 1}), TiltBoard::kFree);

    TiltBoard passing = BoardOf(1, 4, {0, 0, 0, 0});
    passing.AddPiece(4, {1, 1});
    passing.AddPiece(4, {1, 4});
    const auto slides = passing.Tilt(kTurnRight);
    ASSERT_EQ(slides.size(), 2u);          // once in each walk over the pieces
    EXPECT_EQ(slides[1].to, (Cell{1, 4})); // where the other one stands, which keeps the cell
    EXPECT_EQ(passing.GetPieces()[0].cell, (Cell{1, 1}));
}

TEST(TiltBoard, APieceDropsIntoAGoalButOneThatStartsThereStays)
{
    TiltBoard board = BoardOf(3, 1, {0, 2, 2});
    EXPECT_FALSE(board.AddPiece(3, {0, 1}));
    EXPECT_FALSE(board.AddPiece(3, {4, 1}));
    board.AddPiece(3, {3, 1});
    board.AddPiece(3, {1, 1});
    EXPECT_TRUE(board.GetPieces()[0].onGoal);
    board.Tilt(kTurnLeft);
    EXPECT_TRUE(board.Tilt(kTurnLeft).empty()); // up
    board.Tilt(kTurnLeft);
    const auto slides = board.Tilt(kTurnLeft); // down again
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0].to, (Cell{2, 1}));
    EXPECT_TRUE(board.GetPieces()[1].onGoal);
    EXPECT_EQ(board.ValueAt({1, 1}), TiltBoard::kFree);
    EXPECT_EQ(board.ValueAt({2, 1}), TiltBoard::kGoal);
}

TEST_F(TurningPieces, TheShippedLevelIsSolvedByClicksAndCompletes)
{
    OpenGame<Turns::StateMGTurns>("turns");
    Photograph("mg_turns");
    const std::vector<int> turns = Solve(Tray().GetBoard());
    ASSERT_GE(turns.size(), 8u);
    for (size_t index = 0; index < turns.size(); ++index) {
        EXPECT_TRUE(IsShown("pearl1") && IsShown("pearl2") && IsShown("pearl3"));
        ClickTurn(turns[index]);
        if (index == 2) {
            StepTime(250);
            Photograph("mg_turns_turning");
        }
        if (index + 1 < turns.size()) {
            WaitForRest();
        }
    }
    // The tray ends its last turn before the complete screen stops its clock.
    const Turns::Map& tray = Tray();
    WaitForState("minigame_complete");
    EXPECT_FALSE(tray.IsTurning());
    const TMat3& turned = tray.GetDrawInfo().transform;
    EXPECT_NEAR(std::abs(turned[0][0] * turned[0][1]), 0, 1e-3) << turned[0][0] << " " << turned[0][1];
    FinishGame();
}

TEST_F(TurningPieces, ATurnWhileTheTrayTurnsIsIgnoredAndLeavingInMidTurnIsSafe)
{
    OpenGame("turns");
    ClickTurn(kTurnLeft);
    ClickTurn(kTurnRight);
    EXPECT_EQ(Tray().GetBoard().GetGravity(), Direction::Left);
    WaitForRest();
    EXPECT_NEAR(std::abs(Tray().GetRotation()), 90, 0.5);
    ClickTurn(kTurnRight);
    EXPECT_EQ(Tray().GetBoard().GetGravity(), Direction::Down);
    StepTime(100);
    ASSERT_TRUE(Tray().IsTurning());
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
}

TEST_F(TurningPieces, ASkipLeadsToThePrize)
{
    OpenGame("turns");
    ClickSkip();
    WaitForState("mg_turns_item");
    Photograph("mg_turns_item");
    CollectReward();
    WaitForState("puzzleroom");
}

TEST_F(TurningPieces, WithoutItsAnimationsATurnEndsAtOnceAndASpeedlessPieceJumps)
{
    OpenCustomGame(R"({
        id = "turns", type = "StateMGTurns",
        TurnsMap{ name = "tray", rows = 1, columns = 3, pixelDistance = 50, map = { 0, 0 },
                  TurnsPiece{ name = "stone", pieceType = 3, rowPositon = 1, columnPositon = 1 } },
        ArrowControl(UI.Merge({ name = "right", arrowType = 3, transformMatrix = { x = 600, y = 300 } },
                              UI.Looks("level/minigames/turns/turn_right"))) })");
    EXPECT_TRUE(LogContains("\"leftRotationAnimation\""));
    EXPECT_TRUE(LogContains("named \"left\""));
    ClearLog();
    ClickTurn(kTurnRight);
    EXPECT_FALSE(Tray().IsTurning());
    Step(2);
    EXPECT_EQ(Find("stone").GetPosition(), (TVec2{50, 0})); // the third cell is a wall
    ClickTurn(kTurnRight);
    ClickTurn(kTurnRight);
    EXPECT_EQ(Tray().GetBoard().GetGravity(), Direction::Left);
}

} // namespace
} // namespace ZKT::Test
