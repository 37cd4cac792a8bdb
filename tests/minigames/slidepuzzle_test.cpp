#include "core/foundation/random.h"
#include "minigames/slidepuzzle/statemgslidepuzzle.h"
#include "tests/minigames/minigamefixture.h"

#include <map>
#include <queue>

namespace ZKT::Test {
namespace {

using SlidePuzzleMG::SlideBoard;
using SlidePuzzleMG::StateMGSlidePuzzle;

/// The tiles to click, fewest first, found by searching every arrangement that the board can reach.
std::vector<int> Solve(const SlideBoard& start)
{
    const auto key = [](const SlideBoard& board) {
        std::vector<int> tiles;
        for (int slot = 0; slot < board.GetCount(); ++slot) {
            tiles.push_back(board.TileAt(slot));
        }
        return tiles;
    };
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> cameFrom; // arrangement: earlier, tile
    std::queue<SlideBoard> open;
    cameFrom[key(start)] = {{}, -1};
    open.push(start);
    while (!open.empty()) {
        const SlideBoard board = open.front();
        open.pop();
        if (board.IsSolved()) {
            std::vector<int> clicks;
            for (auto at = key(board); cameFrom[at].second >= 0; at = cameFrom[at].first) {
                clicks.insert(clicks.begin(), cameFrom[at].second);
            }
            return clicks;
        }
        for (int tile = 0; tile < board.GetGap(); ++tile) {
            SlideBoard next = board;
            if (next.Slide(tile) && cameFrom.emplace(key(next), std::pair(key(board), tile)).second) {
                open.push(next);
            }
        }
    }
    return {};
}

SlideBoard Shuffled(int side, int difficultyLevel, uint32_t seed = 7)
{
    TRandom random;
    random.Seed(seed);
    SlideBoard board(side);
    board.Shuffle(random, difficultyLevel);
    return board;
}

class SlidingPuzzle : public MiniGameFixture {
protected:
    StateMGSlidePuzzle& Open() { return OpenGame<StateMGSlidePuzzle>("slidepuzzle"); }

    static const Core::DisplayObject& Tile(int tile)
    {
        return *Find<Core::DisplayObjectContainer>("puzzleContainer").GetChildAt(tile);
    }

    void ClickTile(int tile) { Click(PointOn(Tile(tile))); }

    void SlideTile(const StateMGSlidePuzzle& game, int tile)
    {
        ClickTile(tile);
        // The picture counts as whole only once the slide has ended.
        EXPECT_TRUE(game.IsSliding());
        EXPECT_TRUE(game.GetMainContainer()->IsEnabled());
        if (!StepUntil([&] { return !game.IsSliding(); })) {
            throw std::runtime_error("A slide does not end");
        }
    }
};

TEST(SlideBoard, OnlyATileBesideTheGapInItsRowOrColumnSlides)
{
    SlideBoard board(3); // the gap is tile 8, in the bottom-right corner
    const struct {
        int tile;
        bool slides;
    } cases[] = {{5, true},  {7, true},  {4, false}, {2, false},
                 {6, false}, {8, false}, {9, false}, {-1, false}};
    for (const auto& [tile, slides] : cases) {
        SlideBoard tried = board;
        EXPECT_EQ(tried.Slide(tile), slides) << tile;
        EXPECT_EQ(tried.IsSolved(), !slides) << tile;
    }
    ASSERT_TRUE(board.Slide(5));
    EXPECT_EQ(board.SlotOf(5), 8);
    EXPECT_EQ(board.SlotOf(board.GetGap()), 5);
    EXPECT_TRUE(board.CanSlide(2));
    EXPECT_FALSE(board.CanSlide(7));
}

TEST(SlideBoard, AShuffleMakesItsSlidesWithoutUndoingOne)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<int> one = Solve(Shuffled(3, 2, seed));
        ASSERT_EQ(one.size(), 1u);
        EXPECT_TRUE(one[0] == 5 || one[0] == 7);
        EXPECT_EQ(Solve(Shuffled(3, 3, seed)).size(), 2u);
    }
    EXPECT_EQ(Solve(Shuffled(3, 41, 3)), Solve(Shuffled(3, 41, 3)));
}

TEST(SlideBoard, EveryShuffleEndsUnsolved)
{
    const struct {
        int side, difficultyLevel;
    } cases[] = {{3, 1}, {3, 0}, {3, -5}, {2, 13}, {2, 25}, {1, 5}, {0, 5}};
    for (const auto& [side, difficultyLevel] : cases) {
        const SlideBoard board = Shuffled(side, difficultyLevel);
        EXPECT_GE(board.GetSide(), 2);
        EXPECT_FALSE(board.IsSolved()) << side << " " << difficultyLevel;
        EXPECT_FALSE(Solve(board).empty());
    }
}

TEST(SlideBoard, TakesEverySideUpToTheLargestSquareBoard)
{
    const struct {
        int side;
        bool allowed;
        int made;
    } cases[] = {{2, true, 2}, {17, true, 17}, {256, true, 256}, {257, false, 256}, {1, false, 2}};
    for (const auto& [side, allowed, made] : cases) {
        EXPECT_EQ(SlideBoard::IsSideAllowed(side), allowed) << side;
        SlideBoard board(side);
        EXPECT_EQ(board.GetSide(), made) << side;
        EXPECT_EQ(board.GetCount(), made * made) << side;
        EXPECT_TRUE(board.Slide(board.GetGap() - 1)) << side;
        EXPECT_EQ(board.SlotOf(board.GetGap()), board.GetCount() - 2) << side;
    }
}

TEST_F(SlidingPuzzle, TheShippedLevelIsSolvedByClicksAndEndedByDone)
{
    auto& game = Open();
    Photograph("mg_slidepuzzle");
    const std::vector<int> clicks = Solve(game.GetBoard());
    ASSERT_FALSE(clicks.empty());
    for (const int tile : clicks) {
        EXPECT_TRUE(game.GetMainContainer()->IsEnabled());
        SlideTile(game, tile);
    }
    EXPECT_TRUE(game.GetBoard().IsSolved());
    EXPECT_FALSE(game.IsSliding());
    EXPECT_FALSE(game.GetMainContainer()->IsEnabled());
    EXPECT_EQ(Tile(8).GetPosition(), (TVec2{2 * 162, 2 * 162}));
    Photograph("mg_slidepuzzle_solved");
    EXPECT_FALSE(game.IsCompleted());
    ClickOn("btn_done");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    EXPECT_TRUE(IsShown("seal"));
    FinishGame();
}

TEST_F(SlidingPuzzle, RefusesATileAwayFromTheGapAndAClickDuringASlide)
{
    auto& game = Open();
    const auto arrangement = [&] {
        std::vector<int> slots;
        for (int tile = 0; tile < game.GetBoard().GetCount(); ++tile) {
            slots.push_back(game.GetBoard().SlotOf(tile));
        }
        return slots;
    };
    const auto before = arrangement();
    for (int tile = 0; tile < game.GetBoard().GetGap(); ++tile) {
        if (!game.GetBoard().CanSlide(tile)) {
            const TVec2 place = Tile(tile).GetPosition();
            ClickTile(tile);
            Step(20);
            EXPECT_EQ(arrangement(), before) << tile;
            EXPECT_EQ(Tile(tile).GetPosition(), place) << tile;
        }
    }

    std::vector<int> beside;
    for (int tile = 0; tile < game.GetBoard().GetGap(); ++tile) {
        if (game.GetBoard().CanSlide(tile)) {
            beside.push_back(tile);
        }
    }
    ASSERT_GE(beside.size(), 2u);
    ClickTile(beside[0]);
    Step(3);
    ClickTile(beside[1]);
    ClickTile(beside[0]);
    ASSERT_TRUE(StepUntil([&] { return !game.IsSliding(); }));
    const SlideBoard& board = game.GetBoard();
    EXPECT_EQ(board.SlotOf(board.GetGap()), before[beside[0]]);
    EXPECT_EQ(board.SlotOf(beside[0]), before[board.GetGap()]);

    game.Reset();
    EXPECT_FALSE(game.GetBoard().IsSolved());
    EXPECT_TRUE(game.IsActive());
}

TEST_F(SlidingPuzzle, CanBeLeftInMidSlideAndSkipped)
{
    auto& game = Open();
    for (int tile = 0; tile < game.GetBoard().GetGap(); ++tile) {
        if (game.GetBoard().CanSlide(tile)) {
            ClickTile(tile);
            break;
        }
    }
    Step(2);
    ASSERT_TRUE(game.IsSliding());
    LeaveGame();

    Open();
    ClickSkip();
    FinishGame();
}

TEST_F(SlidingPuzzle, ALevelWithoutItsPictureOrContainerIsReported)
{
    OpenCustomGame(R"({ id = "slidepuzzle", type = "StateMGSlidePuzzle", numGrids = 1 })");
    EXPECT_TRUE(LogContains("1 tiles a side"));
    EXPECT_TRUE(LogContains("\"puzzleContainer\""));
    EXPECT_TRUE(LogContains("\"puzzleImage\""));
    ClearLog();
    // A board of one tile stands solved, so no skip is offered over it; the player leaves.
    StepTime(6000);
    EXPECT_FALSE(IsShown("skipThisMinigame"));
    LeaveGame();
}

} // namespace
} // namespace ZKT::Test
