#include "core/platform/input.h"
#include "minigames/freepharaoh/board.h"
#include "minigames/freepharaoh/mgfreepharaon.h"
#include "tests/minigames/minigamefixture.h"

#include <array>

namespace ZKT::Test {
namespace {

using namespace Nuvra::States::Minigames;
using FreePharaoh::Piece;

constexpr int kSide = 6;     // cells of a row of the shipped chambers
constexpr float kPitch = 80; // between their cells
constexpr TVec2 kMiddle{kPitch / 2, kPitch / 2};
constexpr const char* kScene = "mg_freepharaoh";

/// A row of cells named by their numbers, each linked to the next.
struct Row {
    std::array<Nodes, 4> cells;

    Row()
    {
        for (size_t index = 0; index < cells.size(); ++index) {
            cells[index].SetName(TString::Format("%d", static_cast<int>(index)));
            if (index > 0) {
                Nodes::Link(cells[index - 1], Direction::kEast, &cells[index]);
            }
        }
    }
};

std::unique_ptr<Piece> Block(std::vector<Nodes*> cells, bool pharaoh = false)
{
    auto piece = std::make_unique<Piece>();
    piece->SetLength(static_cast<int16_t>(cells.size()));
    piece->SetCells(std::move(cells));
    piece->SetPharaoh(pharaoh);
    return piece;
}

TEST(FreePharaohRules, OnlyThePharaohLeavesAndOnlyThroughTheExit)
{
    Row row;
    auto& c = row.cells;
    const auto pharaoh = Block({&c[2], &c[3]}, true);
    const auto stone = Block({c.data()});
    const std::vector<Piece*> placed{pharaoh.get(), stone.get()};
    bool escaping = false;
    std::vector<Nodes*> cells;

    EXPECT_FALSE(
        FreePharaoh::CanPieceMove(*pharaoh, Direction::kEast, placed, {2, Direction::kEast}, escaping));
    EXPECT_FALSE(
        FreePharaoh::CanPieceMove(*pharaoh, Direction::kNorth, placed, {3, Direction::kEast}, escaping));
    EXPECT_FALSE(
        FreePharaoh::CanPieceMove(*stone, Direction::kWest, placed, {0, Direction::kWest}, escaping));
    EXPECT_FALSE(escaping);
    EXPECT_TRUE(
        FreePharaoh::CanPieceMove(*stone, Direction::kEast, placed, {3, Direction::kEast}, escaping, &cells));
    EXPECT_EQ(cells, std::vector<Nodes*>{&c[1]});

    EXPECT_TRUE(FreePharaoh::CanPieceMove(*pharaoh, Direction::kEast, placed, {3, Direction::kEast}, escaping,
                                          &cells));
    EXPECT_TRUE(escaping);
    EXPECT_EQ(cells, std::vector<Nodes*>{&c[3]}); // one cell fewer at each step out
    pharaoh->SetCells({});
    EXPECT_TRUE(FreePharaoh::CanPieceMove(*pharaoh, Direction::kNorth, placed, {}, escaping));
}

TEST(FreePharaohRules, ADragMovesTheBlockOncePastHalfACellAndNeverThroughAnother)
{
    Row row;
    auto& c = row.cells;
    const struct {
        int startCell;
        float mouseX;
        int endCell;
        float shownX;
    } cases[] = {{1, -30, 1, -30}, {1, 30, 1, 30}, {1, 60, 2, 60},
                 {1, 150, 2, 70},  {2, 30, 2, 0},  {1, -100, 0, -100}};
    for (const auto& [startCell, mouseX, endCell, shownX] : cases) {
        const auto stone = Block({&c[startCell]});
        const auto wall = Block({&c[3]});
        const std::vector<Piece*> placed{stone.get(), wall.get()};
        FreePharaoh::DragReference reference;
        bool escaping = false;
        TVec2 delta{mouseX, 25};
        FreePharaoh::ConstrainDrag(*stone, delta, {mouseX, 25}, reference, {placed, {}, {80, 80}}, escaping);
        ASSERT_EQ(stone->GetCells().size(), 1u);
        EXPECT_EQ(stone->GetCells()[0], &c[endCell]) << startCell << " by " << mouseX;
        EXPECT_EQ(reference.position.x + delta.x, shownX) << startCell << " by " << mouseX;
        EXPECT_EQ(delta.y, 0);
    }
}

class SlidingPharaoh : public MiniGameFixture {
protected:
    static MGFreePharaon& State() { return CurrentScene<MGFreePharaon>(); }
    static FreePharaoh::Board& Board()
    {
        FreePharaoh::Board* const board = State().GetBoard();
        if (!board) {
            throw std::runtime_error("The game has no board");
        }
        return *board;
    }
    static TPoint CellAt(int row, int column)
    {
        return ToPoint(Board().GetCells().at(row * kSide + column)->GetGlobalPosition() + kMiddle);
    }
    static const Piece* BlockAt(int row, int column)
    {
        const Nodes* const cell = Board().GetCells().at(row * kSide + column);
        for (const Piece* const piece : Board().GetPlacedPieces()) {
            if (piece->Covers(*cell)) {
                return piece;
            }
        }
        return nullptr;
    }
    /// Drags the block whose top or left cell that is by so many cells along its axis.
    void Slide(int row, int column, int cells)
    {
        const Piece* const block = BlockAt(row, column);
        ASSERT_NE(block, nullptr) << row << ", " << column;
        const TPoint from = CellAt(row, column);
        const TVec2 step = block->SlidesVertically() ? TVec2(0, kPitch) : TVec2(kPitch, 0);
        Drag(from, ToPoint(ToVec2(from) + step * static_cast<float>(cells)));
    }

    struct Move {
        int row, column, cells;
    };
    /// Plays a chamber; the last move takes the pharaoh out.
    void Clear(std::initializer_list<Move> moves)
    {
        for (const auto& [row, column, cells] : moves) {
            Slide(row, column, cells);
        }
    }
};

constexpr int kOut = 3; // cells to drag past the exit to take the pharaoh out

TEST_F(SlidingPharaoh, TheThreeShippedChambersAreClearedByDragsAndEndWithTheReward)
{
    const auto& game = OpenGame<MGFreePharaon>("freepharaoh");
    StepTime(2000);
    Photograph("mg_freepharaoh");

    ASSERT_EQ(Board().GetPlacedPieces().size(), 10u) << LogProblems();
    // Refused: a stone dragged across its axis, and one between a wall and another stone, either way.
    const Piece* const stone = BlockAt(4, 0);
    Drag(CellAt(4, 0), CellAt(5, 0));
    EXPECT_EQ(BlockAt(4, 0), stone);
    const Piece* const wedged = BlockAt(0, 4);
    const TVec2 before = wedged->GetGlobalPosition();
    for (const int column : {2, 5}) {
        MouseMove(CellAt(0, 4));
        MouseDown(CellAt(0, 4));
        MouseMove(CellAt(0, column));
        Step();
        EXPECT_EQ(wedged->GetGlobalPosition(), before); // not even a little
        MouseUp(CellAt(0, column));
    }
    EXPECT_EQ(BlockAt(0, 4), wedged);
    // Not far enough: the pharaoh comes back.
    const Piece* const pharaoh = BlockAt(2, 1);
    Drag(CellAt(2, 1), ToPoint(ToVec2(CellAt(2, 1)) + TVec2(30, 0)));
    EXPECT_EQ(BlockAt(2, 1), pharaoh);
    EXPECT_EQ(BlockAt(2, 3), nullptr);

    Clear({{0, 3, 1}, {0, 4, -3}, {1, 4, -1}, {1, 3, -1}});
    Photograph("mg_freepharaoh_open");
    Clear({{2, 1, 3 + kOut}});
    Step();
    EXPECT_EQ(State().GetConfigIndex(), 1);
    EXPECT_EQ(Progress().freePharaohStage, 1);

    Clear({{3, 4, -1},
           {1, 5, -1},
           {4, 5, -2},
           {4, 2, 2},
           {0, 3, 3},
           {2, 1, 1},
           {3, 1, -3},
           {2, 2, -1},
           {3, 3, -2},
           {4, 4, -3},
           {2, 5, 1},
           {2, 4, 1},
           {1, 3, 2},
           {2, 1, 3 + kOut}});
    Step();
    EXPECT_EQ(State().GetConfigIndex(), 2);
    Photograph("mg_freepharaoh_third");

    Clear({{3, 0, -2},
           {5, 2, -1},
           {3, 4, 1},
           {3, 1, 1},
           {1, 1, 2},
           {2, 2, -1},
           {0, 3, 1},
           {0, 0, 4},
           {1, 3, -1},
           {2, 1, 1},
           {3, 1, -3},
           {2, 2, -1},
           {3, 2, -2},
           {0, 3, 3},
           {0, 4, -1},
           {1, 4, -1},
           {2, 5, -2}});
    EXPECT_FALSE(IsRewardOffered());
    Clear({{2, 1, 3 + kOut}});
    Step();
    EXPECT_TRUE(Game().GetCondition(TString(kScene) + "_solved"));
    EXPECT_EQ(Progress().freePharaohStage, 3);
    StepTime(1000);
    Photograph("mg_freepharaoh_solved");
    EXPECT_FALSE(game.IsCompleted());
    ASSERT_TRUE(IsRewardOffered());
    const auto& chamber = Find<Core::DisplayObjectContainer>("gameMainContainer");
    for (const Nodes* const cell : chamber.GetChildrenOfKind<Nodes>()) {
        EXPECT_FALSE(FindOfferedReward()->HitTestObject(*cell)) << "the chamber stays in sight";
    }
    CollectReward();
    EXPECT_TRUE(Game().GetCondition(TString(kScene) + "_picked"));
    FinishGame();
}

TEST_F(SlidingPharaoh, AChamberSolvedIsKeptOnLeavingAndADragEndsWhenThePointerLeaves)
{
    OpenGame<MGFreePharaon>("freepharaoh");
    Clear({{0, 3, 1}, {0, 4, -3}, {1, 4, -1}, {1, 3, -1}, {2, 1, 3 + kOut}});
    Step();
    ASSERT_EQ(State().GetConfigIndex(), 1);

    // Out of the window in mid-drag: the block stays on the cell it had reached.
    const TPoint from = CellAt(3, 4);
    MouseMove(from);
    MouseDown(from);
    MouseMove({from.x, from.y - 60});
    Step();
    Send({.type = EventType::MouseLeave, .point = {from.x, from.y - 60}});
    Step();
    EXPECT_EQ(Board().GetDragPiece(), nullptr);
    EXPECT_NE(BlockAt(2, 4), nullptr);
    EXPECT_EQ(BlockAt(4, 4), nullptr);
    EXPECT_EQ(ToVec2(CellAt(2, 4)), BlockAt(2, 4)->GetGlobalPosition() + kMiddle);
    MouseUp({from.x, from.y - 60});

    // Away in mid-drag, and back: the second chamber, as it first was.
    MouseDown(CellAt(3, 0));
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    RunLua("PushIntoTopNavLevel(MiniGame.ScriptOf('freepharaoh'))");
    WaitForState(kScene);
    EXPECT_EQ(State().GetConfigIndex(), 1);
    EXPECT_NE(BlockAt(4, 4), nullptr);

    // Every chamber solved, though the condition is gone: nothing to play, the reward at once.
    Progress().freePharaohStage = MGFreePharaon::kConfigurations;
    RunLua("SwapTopNavLevel(MiniGame.ScriptOf('freepharaoh'))");
    Settle();
    EXPECT_EQ(State().GetBoard(), nullptr);
    CollectReward();
    FinishGame();
}

TEST_F(SlidingPharaoh, WhileConditionsAreLockedPlayStartsAtTheFirstChamberAndStillCounts)
{
    Progress().freePharaohStage = 1;
    Game().SetConditionLock(true);
    RunLua("PushIntoTopNavLevel(MiniGame.ScriptOf('freepharaoh'))");
    WaitForState(kScene);
    EXPECT_EQ(State().GetConfigIndex(), 0);
    Clear({{0, 3, 1}, {0, 4, -3}, {1, 4, -1}, {1, 3, -1}, {2, 1, 3 + kOut}});
    Step();
    EXPECT_EQ(State().GetConfigIndex(), 1);
    EXPECT_EQ(Progress().freePharaohStage, 2);
    Game().SetConditionLock(false);
}

TEST_F(SlidingPharaoh, AChamberWithoutPitchesStandsAndDragsThirtySevenApart)
{
    WriteAsset("level/minigames/unpitched.lua", R"(
        piece0 = { texture = "level/minigames/freepharaoh/block_h2", movementDirection = 4, lenght = 2 }
        gConfigMap0 = { xInit = 5, piecesPositions = { { 0, -1, -1 }, "no row", { -1, 0, -1 }, { 9 } } })");
    FreePharaoh::Board board("level/minigames/unpitched.lua", nullptr);
    board.LoadConfig(0);
    const auto container = board.TakeContainer();
    ASSERT_EQ(board.GetCells().size(), 7u);
    EXPECT_EQ(board.GetCells()[3]->GetPosition(), TVec2(5, 74)); // the text still takes a row's place
    EXPECT_EQ(board.GetCells()[1]->GetPosition(), TVec2(42, 0));
    EXPECT_EQ(board.GetCells()[0]->GetNeighbour(Direction::kSouth), board.GetCells()[3]);
    EXPECT_EQ(board.GetPlacedPieces().size(), 2u);
    EXPECT_TRUE(LogContains("there is no block template 9"));
    ClearLog();
    EXPECT_EQ(board.GetPitch(), TVec2(37, 37));

    board.OnMouseDown({10, 10});
    board.SetMouse({30, 90});
    board.Update();
    EXPECT_TRUE(board.EndDrag());
    EXPECT_EQ(board.GetPlacedPieces()[0]->GetCells().front(), board.GetCells()[1]);

    board.LoadConfig(1); // none: only the background
    EXPECT_TRUE(board.GetCells().empty());
    EXPECT_EQ(board.GetContainer()->GetNumChildren(), 1);
}

TEST_F(SlidingPharaoh, TheCheatKeySkipsChambersAndTheSkipEndsTheGame)
{
    OpenGame<MGFreePharaon>("freepharaoh");
    PressKey('O');
    EXPECT_EQ(State().GetConfigIndex(), 0); // not without the cheat mode
    Core::Game::SetCheatMode(true);
    PressKey('O');
    PressKey('O');
    EXPECT_EQ(State().GetConfigIndex(), 2);
    PressKey('O');
    EXPECT_EQ(Progress().freePharaohStage, 3);
    EXPECT_NE(State().GetBoard(), nullptr);
    Core::Game::SetCheatMode(false);

    ClickSkip();
    EXPECT_TRUE(Game().GetCondition(TString(kScene) + "_solved"));
    EXPECT_FALSE(IsShown("skipThisMinigame"));
    EXPECT_TRUE(IsRewardOffered());

    // Solved before: no board, and the reward that was left at once.
    RunLua("SwapTopNavLevel(MiniGame.ScriptOf('freepharaoh'))");
    Settle();
    EXPECT_EQ(State().GetBoard(), nullptr);
    CollectReward();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
