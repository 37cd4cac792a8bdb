#include "minigames/jump/map.h"
#include "minigames/jump/mapposition.h"
#include "minigames/jump/statemgjump.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

using namespace Jump;
using MiniGames::Cell;
using MiniGames::Grid;
using MiniGames::GridSize;
using Outcome = JumpMove::Outcome;

/// A board from rows of marks: "." a tile, " " a hole, "o" a pad, "X" a cell that bears nothing.
JumpBoard BoardOf(std::initializer_list<std::string_view> rows)
{
    const GridSize size(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    Grid<int> cells(size);
    int row = 0;
    for (const std::string_view marks : rows) {
        ++row;
        for (int column = 1; column <= size.Columns(); ++column) {
            const char mark = marks[column - 1];
            cells.Set({row, column}, mark == '.' ? kTile : mark == 'o' ? kPad : mark == 'X' ? 4 : kHole);
        }
    }
    return JumpBoard(std::move(cells));
}

/// The arrows that clear every tile, tried depth first.
bool Clear(const JumpBoard& board, std::vector<int>& arrows)
{
    if (board.CountTiles() == 0) {
        return true;
    }
    for (const int arrow : {kUp, kDown, kLeft, kRight}) {
        JumpBoard next = board;
        if (next.Move(arrow).outcome == Outcome::Landed) {
            arrows.push_back(arrow);
            if (Clear(next, arrows)) {
                return true;
            }
            arrows.pop_back();
        }
    }
    return false;
}

const char* NameOf(int arrow)
{
    constexpr const char* kNames[] = {"up", "down", "left", "right"};
    return kNames[arrow];
}

class FrogHop : public MiniGameFixture {
protected:
    FrogHop()
    {
        RunLua(R"(function Arrow(name, arrowType, x)
            local place = { name = name, arrowType = arrowType, transformMatrix = { x = x, y = 600 } }
            return ArrowControl(UI.Merge(place, UI.Looks("level/minigames/jump/arrow_" .. name)))
        end)");
    }

    StateMGJump& Open() { return OpenGame<StateMGJump>("jump"); }
    static const JumpBoard& Board() { return CurrentScene<StateMGJump>().GetMap()->GetBoard(); }
    static TVec2 FrogPlace() { return Find("frog").GetPosition(); }
};

TEST(JumpBoard, NeverGoesStraightBackAndStartsFacingRight)
{
    JumpBoard board = BoardOf({"...", "...", "..."});
    ASSERT_TRUE(board.Place({2, 2}, kPlayer));
    EXPECT_EQ(board.Move(kLeft).outcome, Outcome::Refused);
    EXPECT_EQ(board.GetPlayerCell(), (Cell{2, 2}));

    EXPECT_EQ(board.Move(kUp).outcome, Outcome::Landed);
    EXPECT_EQ(board.Move(kDown).outcome, Outcome::Refused);
    EXPECT_EQ(board.Move(kUp).outcome, Outcome::NoLanding);
    EXPECT_EQ(board.Move(kDown).outcome, Outcome::Refused);
    EXPECT_EQ(board.Move(kLeft).outcome, Outcome::Landed);
    EXPECT_EQ(board.GetPlayerCell(), (Cell{1, 1}));
    EXPECT_EQ(board.Move(kRight).outcome, Outcome::Refused);
    EXPECT_EQ(board.Move(7).outcome, Outcome::NoLanding);
    EXPECT_EQ(board.Move(kRight).outcome, Outcome::Landed) << "no value but the arrows' is locked";
}

TEST(JumpBoard, JumpsOverHolesAndSinksWhatItLeaves)
{
    JumpBoard board = BoardOf({".   o", ".    "});
    ASSERT_TRUE(board.Place({1, 1}, kPlayer));
    const JumpMove across = board.Move(kRight);
    EXPECT_EQ(across.outcome, Outcome::Landed);
    EXPECT_EQ(across.left, (Cell{1, 1}));
    EXPECT_EQ(across.landing, (Cell{1, 5}));
    EXPECT_EQ(board.TypeAt({1, 1}), kHole);
    EXPECT_EQ(board.Move(kDown).outcome, Outcome::NoLanding);
    EXPECT_EQ(board.Move(kRight).outcome, Outcome::NoLanding);

    JumpBoard pads = BoardOf({"o o"});
    ASSERT_TRUE(pads.Place({1, 1}, kPlayer));
    ASSERT_EQ(pads.Move(kRight).outcome, Outcome::Landed);
    EXPECT_EQ(pads.TypeAt({1, 1}), kPad);
    EXPECT_EQ(pads.TypeAt({1, 3}), kPlayer);
    ASSERT_EQ(pads.Move(kDown).outcome, Outcome::NoLanding);
    EXPECT_EQ(pads.Move(kLeft).outcome, Outcome::Landed);
}

TEST(JumpBoard, ABlockedPieceKeepsItsPlaceAndGoesOnFromThere)
{
    JumpBoard board = BoardOf({".X", ". "});
    EXPECT_FALSE(board.Place({1, 2}, kPlayer));
    EXPECT_FALSE(board.Place({2, 2}, kPlayer));
    ASSERT_TRUE(board.Place({1, 1}, kPlayer));
    const JumpMove blocked = board.Move(kRight);
    EXPECT_EQ(blocked.outcome, Outcome::Blocked);
    EXPECT_EQ(blocked.left, (Cell{1, 1}));
    EXPECT_EQ(board.TypeAt({1, 1}), kHole);
    EXPECT_EQ(board.GetPlayerCell(), (Cell{1, 1}));
    EXPECT_EQ(board.Move(kDown).outcome, Outcome::Landed);
    EXPECT_EQ(board.GetPlayerCell(), (Cell{2, 1}));

    JumpBoard two = BoardOf({"..."});
    ASSERT_TRUE(two.Place({1, 3}, kPlayer));
    ASSERT_TRUE(two.Place({1, 1}, kPlayer));
    EXPECT_EQ(two.Move(kRight).outcome, Outcome::Landed);
    EXPECT_EQ(two.GetPlayerCell(), (Cell{1, 2}));
}

TEST_F(FrogHop, TheShippedLevelIsClearedByArrowsAndEndedByDone)
{
    auto& game = Open();
    Photograph("mg_jump");
    const TVec2 start = FrogPlace();
    ClickOn("left");
    EXPECT_EQ(FrogPlace(), start);
    EXPECT_EQ(Board().GetPlayerCell(), (Cell{5, 5}));

    std::vector<int> arrows;
    ASSERT_TRUE(Clear(Board(), arrows));
    int sunk = 0;
    for (const int arrow : arrows) {
        ClickOn(NameOf(arrow));
        const Cell at = *Board().GetPlayerCell();
        EXPECT_EQ(FrogPlace(), (TVec2{200.0f + 84 * (at.column - 1), 200.0f + 84 * (at.row - 1)}));
        if (++sunk == 6) {
            Photograph("mg_jump_halfway");
        }
    }
    EXPECT_EQ(Board().CountTiles(), 0);
    const auto cells = Find<Core::DisplayObjectContainer>("MainContainer").GetChildrenOfKind<MapPosition>();
    EXPECT_EQ(std::ranges::count_if(cells, [](const MapPosition* cell) { return !cell->IsVisible(); }),
              std::ssize(arrows));
    Photograph("mg_jump_cleared");
    EXPECT_FALSE(game.IsCompleted());
    ClickOn("btn_done");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(FrogHop, AFrogThatIsBlockedSinksItsPadAndMovesOnLater)
{
    OpenCustomGame(R"({ id = "jump", type = "StateMGJump", done = true,
        JumpMap{ rows = 3, columns = 3, startXPosition = 300, startYPosition = 300, pixelDistance = 100,
                 map = { 0, 1, 0, 0, 2, 0 } },
        JumpPiece{ rowPositon = 1, columnPositon = 3, pieceType = 4 },
        JumpPiece{ name = "frog", rowPositon = 1, columnPositon = 1, pieceType = 3 },
        JumpPiece{ name = "lost", rowPositon = 1, columnPositon = 2, pieceType = 3 },
        Arrow("up", 0, 100), Arrow("down", 1, 200), Arrow("right", 3, 300) })");
    EXPECT_TRUE(LogContains("cannot stand on row 1, column 2"));
    EXPECT_TRUE(LogContains("named \"left\""));
    ClearLog();
    EXPECT_EQ(Board().TypeAt({3, 1}), kHole) << "a missing entry";

    ClickOn("right");
    EXPECT_EQ(FrogPlace(), (TVec2{300, 300}));
    EXPECT_EQ(Board().TypeAt({1, 1}), kHole);
    ClickOn("down");
    EXPECT_EQ(FrogPlace(), (TVec2{300, 400}));
    ClickOn("right");
    EXPECT_EQ(FrogPlace(), (TVec2{400, 400}));
    ClickOn("right");
    EXPECT_EQ(FrogPlace(), (TVec2{500, 400}));
    EXPECT_EQ(Board().TypeAt({2, 2}), kPad);
}

TEST_F(FrogHop, CanBeSkipped)
{
    Open();
    ClickOn("up");
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
