#include "minigames/chinesecheckers/board.h"
#include "minigames/chinesecheckers/mgchinesechecker.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

using namespace Nuvra::States::Minigames;
using ChineseChecker::kEmptyHole;
using ChineseChecker::kNoHole;
using ChineseChecker::Node;

constexpr int kSide = 5;        // the shipped triangle stands in a square of this many rows and columns
constexpr float kHoleHalf = 44; // half the width of its pictures
constexpr uint8_t kEast = Direction::kEast;

using GridNode = Nuvra::States::Minigames::Nodes;

struct Holes {
    std::vector<std::unique_ptr<Node>> owned;

    explicit Holes(const std::vector<std::vector<int>>& rows)
        : owned(ChineseChecker::MakeNodes(rows, ChineseChecker::Spacing::Even()))
    {
    }

    std::vector<Node*> List() const
    {
        std::vector<Node*> list;
        for (const auto& node : owned) {
            list.push_back(node.get());
        }
        return list;
    }
    Node* operator[](size_t index) const { return owned[index].get(); }
};

TEST(GridNodes, DiagonalsGoThroughTheVerticalLinkFirstAndLinkingReachesUpward)
{
    GridNode topLeft;
    GridNode topRight;
    GridNode bottomLeft;
    GridNode bottomRight;
    GridNode::Link(topLeft, Direction::kEast, &topRight);
    GridNode::Link(topLeft, Direction::kSouth, &bottomLeft);
    EXPECT_EQ(bottomLeft.Up(), &topLeft);
    EXPECT_EQ(bottomLeft.Right(), nullptr); // its north-east was unknown when it came

    // A row is built from its left: the new cell finds the one above it through the diagonal.
    GridNode::Link(bottomLeft, Direction::kEast, &bottomRight);
    EXPECT_EQ(bottomRight.Up(), &topRight);
    EXPECT_EQ(topRight.Down(), &bottomRight);
    EXPECT_EQ(topLeft.GetNeighbour(Direction::kSouthEast), &bottomRight);
    EXPECT_EQ(bottomRight.GetNeighbour(Direction::kNorthWest), &topLeft);
    EXPECT_EQ(topLeft.GetNeighbour(Direction::kNorth | Direction::kEast), nullptr);
    GridNode::Link(topLeft, Direction::kNorthEast, &bottomRight); // no straight direction: nothing changes
    EXPECT_EQ(topLeft.Up(), nullptr);

    // Without an up link, north-east goes right and then up.
    GridNode ragged;
    ragged.SetRight(&bottomLeft);
    EXPECT_EQ(ragged.GetNeighbour(Direction::kNorthEast), &topLeft);
    EXPECT_EQ(ragged.GetNeighbour(Direction::kSouthEast), nullptr);
}

TEST(ChineseCheckerRules, APieceJumpsOverOneNeighbourIntoTheEmptyHoleBeyond)
{
    const Holes row({{1, 1, 0}});
    EXPECT_EQ(ChineseChecker::FindJump(row[0], row[2], kEast), row[1]);
    EXPECT_EQ(ChineseChecker::FindJump(row[0], row[2], Direction::kWest), nullptr);
    EXPECT_EQ(ChineseChecker::FindJump(row[0], row[2], 0), nullptr);
    EXPECT_EQ(ChineseChecker::FindJump(row[1], row[2], kEast), nullptr); // a step is no jump
    EXPECT_TRUE(ChineseChecker::HasAnyMove(row.List(), kEast));
    EXPECT_FALSE(ChineseChecker::HasAnyMove(row.List(), Direction::kWest));

    const Holes blocked({{1, 1, kNoHole}, {0, 1, 0}, {0, 0, 0}});
    EXPECT_FALSE(ChineseChecker::HasAnyMove(blocked.List(), kEast));
    EXPECT_TRUE(ChineseChecker::HasAnyMove(blocked.List(), Direction::kSouthEast));
    EXPECT_EQ(blocked[0]->GetNode(Direction::kSouthEast), blocked[4]);
}

TEST(ChineseCheckerRules, ARowOfAnotherLengthEndsTheBoardUnlinked)
{
    const Holes nodes({{0, 1}, {1, 1, 0}, {1, 1}});
    ASSERT_EQ(nodes.owned.size(), 5u);
    EXPECT_EQ(nodes[2]->Up(), nullptr);
    EXPECT_EQ(nodes[0]->Down(), nullptr);
    EXPECT_EQ(nodes[4]->GetIndex(), 5);
    EXPECT_EQ(nodes[3]->GetPosition(), TVec2(100, 100));
}

TEST(ChineseCheckerRules, AGoalNeedsOnePieceLeftOnIt)
{
    const ChineseChecker::Target goal = ChineseChecker::Target::From(2, 500);
    ASSERT_EQ(goal.mode, ChineseChecker::Mode::Goal);
    const struct {
        std::vector<int> row;
        bool solved;
    } cases[] = {
        {{0, 1, 0}, true},
        {{1, 0, 0}, false},
        {{0, 1, 2}, false},
        {{kNoHole, 1, kEmptyHole}, true},
    };
    for (const auto& [row, solved] : cases) {
        const Holes nodes({row});
        EXPECT_EQ(ChineseChecker::IsSolved(nodes.List(), goal, 0), solved) << row[0] << row[1] << row[2];
    }
    const Holes empty({});
    EXPECT_FALSE(ChineseChecker::IsSolved(empty.List(), goal, 0));
    EXPECT_TRUE(ChineseChecker::IsSolved(empty.List(), ChineseChecker::Target::From(0, 200), 200));
    EXPECT_FALSE(ChineseChecker::IsSolved(empty.List(), ChineseChecker::Target::From(0, 200), 100));
    EXPECT_TRUE(ChineseChecker::IsSolved(empty.List(), ChineseChecker::Target::From(0, 0), 0));
}

class ChineseCheckers : public MiniGameFixture {
protected:
    MGChineseChecker& Open() { return OpenGame<MGChineseChecker>("chinesecheckers"); }

    static ChineseChecker::Board& Board()
    {
        ChineseChecker::Board* const board = CurrentScene<MGChineseChecker>().GetBoard();
        if (!board) {
            throw std::runtime_error("The game has no board");
        }
        return *board;
    }
    static Node& NodeAt(int row, int column) { return *Board().GetNodes().at(row * kSide + column); }
    static TPoint HoleAt(int row, int column)
    {
        return ToPoint(NodeAt(row, column).GetGlobalPosition() + TVec2(kHoleHalf, kHoleHalf));
    }
    void Jump(int fromRow, int fromColumn, int toRow, int toColumn)
    {
        Click(HoleAt(fromRow, fromColumn));
        Click(HoleAt(toRow, toColumn));
    }
    static int CountPieces()
    {
        return static_cast<int>(std::ranges::count_if(Board().GetNodes(), &Node::HasPiece));
    }
};

TEST_F(ChineseCheckers, TheShippedTriangleIsSolvedByClicksWithARefusalAndAnUndoOnTheWay)
{
    const auto& game = Open();
    StepTime(2000);
    EXPECT_EQ(CountPieces(), 14);
    Photograph("mg_chinesecheckers");

    // A piece whose landing is not free, or too far, is refused and the selection goes.
    Click(HoleAt(4, 0));
    EXPECT_EQ(Board().GetSelected(), &NodeAt(4, 0));
    Photograph("mg_chinesecheckers_selected");
    Click(HoleAt(4, 3));
    EXPECT_EQ(Board().GetSelected(), nullptr);
    EXPECT_TRUE(Board().GetMoves().empty());

    Jump(2, 0, 0, 0);
    EXPECT_EQ(CountPieces(), 13);
    EXPECT_TRUE(NodeAt(1, 0).IsEmptyHole());
    ClickOn("btnUndo");
    EXPECT_EQ(CountPieces(), 14);
    EXPECT_TRUE(NodeAt(0, 0).IsEmptyHole());
    EXPECT_EQ(Board().GetScore(), 0);

    const int solution[][4] = {{2, 0, 0, 0}, {2, 2, 2, 0}, {0, 0, 2, 2}, {3, 0, 1, 0}, {3, 3, 1, 1},
                               {4, 1, 2, 1}, {4, 3, 4, 1}, {4, 0, 4, 2}, {4, 2, 2, 2}, {1, 1, 3, 3},
                               {4, 4, 2, 2}, {2, 2, 2, 0}, {2, 0, 0, 0}};
    for (const auto& [fromRow, fromColumn, toRow, toColumn] : solution) {
        EXPECT_FALSE(IsRewardOffered());
        Jump(fromRow, fromColumn, toRow, toColumn);
    }
    EXPECT_EQ(CountPieces(), 1);
    EXPECT_EQ(Board().GetScore(), 1300);
    Step();
    EXPECT_TRUE(Game().GetCondition(MGChineseChecker::kSolvedCondition));
    EXPECT_FALSE(IsShown("btnUndo"));
    StepTime(1000);
    Photograph("mg_chinesecheckers_solved");
    EXPECT_FALSE(game.IsCompleted());
    CollectReward();
    FinishGame();
}

TEST_F(ChineseCheckers, LeavingWithAPieceInHandAndSkippingKeepThePosition)
{
    Open();
    Click(HoleAt(3, 0));
    ASSERT_NE(Board().GetSelected(), nullptr);
    LeaveGame();

    Open();
    Jump(2, 0, 0, 0);
    Click(HoleAt(4, 4));
    ClickSkip();
    EXPECT_TRUE(Game().GetCondition(MGChineseChecker::kSolvedCondition));
    EXPECT_EQ(CountPieces(), 13);
    EXPECT_FALSE(CurrentScene<MGChineseChecker>().IsCompleted());
    CollectReward();
    FinishGame();
}

TEST_F(ChineseCheckers, AScoreBoardStartsAgainWhenNoMoveIsLeftAndUndoesToItsStart)
{
    WriteAsset("level/minigames/scored.lua", "rows = { { 1, 1, 0, 1, 1 } }");
    const TString folder = MGChineseChecker::kFolder;
    ChineseChecker::BoardImages images{{Game().GetTexture(folder + "chinessechecker_piece0")},
                                       Game().GetTexture(folder + "chinessechecker_backpiece1"),
                                       Game().GetTexture(folder + "chinessechecker_goal")};
    ChineseChecker::Board board(images, "level/minigames/scored.lua", "rows", nullptr, 0, 1000);
    board.SetDirectionMask(Direction::kEast | Direction::kWest);
    const auto container = board.TakeContainer();
    ASSERT_NE(container, nullptr);
    // Away from a goal the holes stand 55 pixels apart, so their pictures overlap.
    const auto hole = [](int column) { return TPoint{55 * column + 50, 44}; };
    const auto pieces = [&] {
        std::string row;
        for (const Node* const node : board.GetNodes()) {
            row += node->HasPiece() ? 'o' : '.';
        }
        return row;
    };

    EXPECT_TRUE(board.OnMouseDown(hole(4)));
    board.Undo(); // nothing to take back, but the selection goes
    EXPECT_EQ(board.GetSelected(), nullptr);
    EXPECT_TRUE(board.OnMouseDown(hole(4)));
    EXPECT_FALSE(board.OnMouseDown(hole(1))); // not free
    EXPECT_TRUE(board.OnMouseDown(hole(0)));
    EXPECT_TRUE(board.OnMouseDown(hole(2)));
    EXPECT_EQ(pieces(), "..ooo");
    EXPECT_EQ(board.GetScore(), 100);
    board.Undo();
    EXPECT_EQ(pieces(), "oo.oo");
    EXPECT_EQ(board.GetScore(), 0);

    for (const int column : {0, 2, 3, 1}) {
        board.OnMouseDown(hole(column));
    }
    EXPECT_EQ(pieces(), "oo.oo"); // two moves, then none: the first position again
    EXPECT_EQ(board.GetScore(), 0);
    EXPECT_TRUE(board.GetMoves().empty());
    EXPECT_FALSE(board.IsSolved());
}

TEST_F(ChineseCheckers, ASolvedGameOffersItsRewardAgainWithoutABoard)
{
    RunLua("PushIntoTopNavLevel(MiniGame.ScriptOf('chinesecheckers'))");
    WaitForState("mg_chinesecheckers");
    Game().AddCondition(MGChineseChecker::kSolvedCondition);
    RunLua("SwapTopNavLevel(MiniGame.ScriptOf('chinesecheckers'))");
    Settle();
    EXPECT_EQ(CurrentScene<MGChineseChecker>().GetBoard(), nullptr);
    CollectReward();
    FinishGame();
    RunLua("UndoLastMovement()"); // bound to a game that is gone: nothing happens
    Settle();
}

} // namespace
} // namespace ZKT::Test
