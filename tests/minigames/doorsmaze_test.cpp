#include "framework/display/text.h"
#include "minigames/doorsmaze/map.h"
#include "minigames/doorsmaze/piece.h"
#include "minigames/doorsmaze/statemgdoorsmaze.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/minigames/solvers.h"

#include <cmath>

namespace ZKT::Test {
namespace {

using DoorsMaze::Direction;
using DoorsMaze::DoorState;
using DoorsMaze::Maze;
using MiniGames::Cell;
using MiniGames::Grid;
using MiniGames::GridSize;

constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
const char* const kArrowNames[] = {"up", "down", "left", "right"};

Maze Corridor(std::vector<int> values)
{
    const GridSize size(1, static_cast<int>(values.size()));
    Grid<int> cells(size);
    for (const Cell cell : size.Cells()) {
        cells.Set(cell, values[cell.column - 1]);
    }
    return Maze(cells);
}

class DoorMaze : public MiniGameFixture {
protected:
    void ClickArrow(Direction direction) { ClickOn(kArrowNames[static_cast<int>(direction)]); }
    static TVec2 MousePosition() { return Find("mouse").GetPosition(); }
    static TString Plaque() { return Find<Core::Text>("instructions").GetLabel(); }
};

TEST(DoorSwing, BarsTheSideItLiesAlongAndSwingsWhenPassed)
{
    const DoorState closed{0, false};
    const DoorState open{0, true};
    EXPECT_FALSE(closed.AfterLeaving(Direction::Left));
    EXPECT_TRUE(closed.AfterLeaving(Direction::Up)->open);
    EXPECT_FALSE(open.AfterLeaving(Direction::Up));
    EXPECT_FALSE(open.AfterLeaving(Direction::Left)->open);
    EXPECT_FALSE(closed.AfterLeaving(Direction::Down)->open);
    EXPECT_TRUE(closed.AfterEntering(Direction::Right).open);
    EXPECT_FALSE(open.AfterEntering(Direction::Down).open);
    EXPECT_TRUE(open.AfterEntering(Direction::Up).open);

    // Each corner is the one before it, a quarter turn on.
    const struct {
        int corner;
        Direction opens, closes, leavesClosed, leavesOpen;
    } corners[] = {{1, Direction::Down, Direction::Left, Direction::Right, Direction::Up},
                   {2, Direction::Left, Direction::Up, Direction::Down, Direction::Right},
                   {3, Direction::Up, Direction::Right, Direction::Left, Direction::Down}};
    for (const auto& [corner, opens, closes, leavesClosed, leavesOpen] : corners) {
        EXPECT_TRUE((DoorState{corner, false}.AfterEntering(opens).open)) << corner;
        EXPECT_FALSE((DoorState{corner, true}.AfterEntering(closes).open)) << corner;
        EXPECT_FALSE((DoorState{corner, true}.AfterLeaving(leavesClosed))) << corner;
        EXPECT_FALSE((DoorState{corner, false}.AfterLeaving(leavesOpen))) << corner;
    }
    const DoorState odd{4, false};
    for (const Direction direction : kDirections) {
        EXPECT_FALSE(odd.AfterEntering(direction).open);
        EXPECT_FALSE(odd.AfterLeaving(direction)->open);
    }
}

TEST(DoorMazeRules, APieceLeavesAGoalAsItWasAndStopsAtWallsEdgesAndPieces)
{
    Maze maze = Corridor({2, 0, 4, 1});
    EXPECT_FALSE(maze.PlacePiece(3, {1, 0}));
    EXPECT_FALSE(maze.PlacePiece(3, {1, 4}));
    EXPECT_EQ(maze.PlacePiece(3, {1, 1}), true);
    EXPECT_FALSE(maze.Move(Direction::Left));
    EXPECT_FALSE(maze.Move(Direction::Up));
    EXPECT_TRUE(maze.Move(Direction::Right));
    EXPECT_EQ(maze.ValueAt({1, 1}), Maze::kGoal);
    EXPECT_FALSE(maze.IsCurrentOnGoal());
    EXPECT_FALSE(maze.Move(Direction::Right)); // another piece
    EXPECT_TRUE(maze.Move(Direction::Left));
    EXPECT_TRUE(maze.IsCurrentOnGoal());
    EXPECT_TRUE(maze.Move(Direction::Right));
    EXPECT_EQ(maze.ValueAt({1, 1}), Maze::kGoal);

    Maze walled = Corridor({0, 0});
    EXPECT_TRUE(walled.AddDoor({1, 1}, {0, false}));
    EXPECT_FALSE(walled.AddDoor({1, 1}, {0, false}));
    EXPECT_FALSE(walled.AddDoor({1, 3}, {0, false}));
    EXPECT_FALSE(walled.Move(Direction::Right)); // no moving piece yet
}

TEST_F(DoorMaze, TheShippedLevelIsSolvedByClicksAndEndsWithItsReward)
{
    const auto& game = OpenGame<DoorsMaze::StateMGDoorsMaze>("doorsmaze");
    StepTime(500);
    Photograph("mg_doorsmaze");
    const std::vector<Direction> moves = Solvers::LeadTheMouseOut(game.GetBoard()->GetMaze());
    ASSERT_GT(moves.size(), 20u);
    for (const Direction move : moves) {
        EXPECT_FALSE(IsRewardOffered());
        ClickArrow(move);
    }
    EXPECT_TRUE(Find<DoorsMaze::Piece>("mouse").IsOnGoal());
    EXPECT_TRUE(Game().GetCondition("mg_doorsmaze_solved"));
    StepTime(1000);
    Photograph("mg_doorsmaze_solved");
    ASSERT_TRUE(IsRewardOffered());
    EXPECT_FALSE(FindOfferedReward()->HitTestObject(Find<Core::DisplayObject>("board")))
        << "the garden stays in sight";
    CollectReward();
    FinishGame();
}

TEST_F(DoorMaze, AClosedGateAndAHedgeRefuseTheMouseAndTheMouseFacesItsWay)
{
    OpenGame("doorsmaze");
    const TVec2 start = MousePosition();
    const TString instructions = Plaque();
    // A refused arrow says so: the edge of the garden, like a hedge, by its sound alone, as it is plain to
    // see.
    ClickArrow(Direction::Left);
    EXPECT_EQ(MousePosition(), start);
    EXPECT_TRUE(Sounds().Contains("fx_core_wrongclick"));
    EXPECT_EQ(Plaque(), instructions);
    ClickArrow(Direction::Up);
    EXPECT_EQ(MousePosition(), start - TVec2(0, 64));
    EXPECT_NEAR(Find("piece_texture").GetRotation(), 90, 0.01);
    EXPECT_FALSE(Sounds().Contains("fx_core_wrongclick"));
    // The gate at row 6, column 1 is closed along the cell's top and bars the way on up.
    ClickArrow(Direction::Up);
    EXPECT_EQ(MousePosition(), start - TVec2(0, 64));
    // The gate's rule is not, so the plaque tells it for a while, and the click sounds all the same.
    EXPECT_TRUE(Sounds().Contains("fx_core_wrongclick"));
    EXPECT_TRUE(Sounds().Contains("fx_item_place"));
    EXPECT_TRUE(Plaque().Contains("That gate bars the way")) << Plaque();
    Photograph("mg_doorsmaze_barred");
    StepTime(9000);
    EXPECT_EQ(Plaque(), instructions);
    ClickArrow(Direction::Right);
    EXPECT_NEAR(std::abs(Find("piece_texture").GetRotation()), 180, 0.01);
    ClickSkip();
    FinishGame();
    EXPECT_FALSE(Game().GetCondition("mg_doorsmaze_solved"));
}

TEST_F(DoorMaze, AMouseThatStartsOnTheGoalWinsAtTheFirstClickAndBadPartsAreReported)
{
    OpenCustomGame(R"({
        id = "doorsmaze", type = "StateMGDoorsMaze", reward = { x = 500, y = 400 },
        DoorsMazeMap{ name = "board", rows = 2, columns = 2, pixelDistance = 64, map = { 2, 1 } },
        DoorsMazePiece{ name = "stray", pieceType = 3 },
        DoorsMazeDoor{ rowPositon = 2, columnPositon = 2 },
        DoorsMazePiece{ name = "mouse", pieceType = 3, rowPositon = 1, columnPositon = 1 },
        ArrowControl(UI.Merge({ name = "up", arrowType = 0, transformMatrix = { x = 600, y = 300 } },
                              UI.Looks("level/minigames/doorsmaze/arrow_up"))) })");
    EXPECT_TRUE(LogContains("\"stray\": it cannot stand at row 0, column 0"));
    EXPECT_TRUE(LogContains("named \"doorOpenContainer\""));
    EXPECT_TRUE(LogContains("named \"down\""));
    ClearLog();
    ClickOn("up");
    EXPECT_TRUE(Game().GetCondition("custom_solved"));
    CollectReward();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
