#include "core/foundation/random.h"
#include "minigames/pipes/map.h"
#include "minigames/pipes/pipe.h"
#include "minigames/pipes/statemgpipes.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/minigames/solvers.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

namespace ZKT::Test {
namespace {

using MiniGames::Cell;
using MiniGames::Grid;
using MiniGames::GridSize;
using Pipes::PipeBoard;
using namespace Pipes;

constexpr Cell kNoMove{0, 0};

Grid<int> Cells(int rows, int columns, std::initializer_list<int> values)
{
    Grid<int> cells(GridSize(rows, columns));
    const auto* value = values.begin();
    for (const Cell cell : cells.Cells()) {
        cells.Set(cell, *value++);
    }
    return cells;
}

using Solvers::Laid;

/// The pipes counted for a path, without the random additions: those, alone, come from a twin generator.
std::map<int, int> CountedForPath(const std::vector<Cell>& path)
{
    TRandom forPath;
    TRandom alone;
    forPath.Seed(5);
    alone.Seed(5);
    std::map<int, int> counts = CountPipesForPath(path, forPath);
    for (const auto& [type, chance] : CountPipesForPath({}, alone)) {
        EXPECT_LE(chance, 1);
        counts[type] -= chance;
    }
    return counts;
}

TEST(PipeRules, EachShapeTurnsTheWaterBetweenItsTwoEnds)
{
    using MiniGames::kDown, MiniGames::kLeft, MiniGames::kRight, MiniGames::kUp;
    const struct {
        int type;
        Cell entering, leaving;
    } cases[] = {
        {kVertical, kDown, kDown},     {kVertical, kUp, kUp},         {kVertical, kLeft, kNoMove},
        {kHorizontal, kLeft, kLeft},   {kHorizontal, kDown, kNoMove}, {kUpRight, kDown, kRight},
        {kUpRight, kLeft, kUp},        {kUpRight, kRight, kNoMove},   {kUpLeft, kDown, kLeft},
        {kUpLeft, kRight, kUp},        {kLeftDown, kRight, kDown},    {kLeftDown, kUp, kLeft},
        {kLeftDown, kDown, kNoMove},   {kRightDown, kLeft, kDown},    {kRightDown, kUp, kRight},
        {kRightDown, kRight, kNoMove}, {6, kDown, kNoMove},           {-1, kDown, kNoMove},
    };
    for (const auto& [type, entering, leaving] : cases) {
        EXPECT_EQ(GetExitMove(type, entering), leaving)
            << type << ": " << entering.row << ", " << entering.column;
    }
}

TEST(PipeRules, ThePathOfARowCountsStraightPiecesAndSomeAtRandom)
{
    const PipeBoard board(Cells(1, 3, {kOutlet, kFree, kInlet}));
    const std::vector<Cell> path = board.FindPath();
    EXPECT_EQ(path, (std::vector<Cell>{{1, 1}, {1, 2}, {1, 3}}));

    EXPECT_EQ(CountedForPath(path), (std::map<int, int>{{0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST(PipeRules, TheCountTakesItsShapeFromEachTurnOfThePath)
{
    // The steps from the outlet back to the inlet, U, D, L and R for up, down, left and right, and the pieces
    // counted for them by type 0 to 5, before the random additions.
    const struct {
        const char* steps;
        std::map<int, int> counts;
    } cases[] = {
        {"DRDRURU", {{0, 3}, {1, 0}, {2, 2}, {3, 1}, {4, 1}, {5, 1}}},
        {"UULLDUDDRLDLRLUDLULRDDLUUR", {{0, 1}, {1, 4}, {2, 5}, {3, 5}, {4, 6}, {5, 6}}},
    };
    for (const auto& [steps, counts] : cases) {
        std::vector<Cell> path{{20, 20}};
        for (const char step : std::string_view(steps)) {
            const Cell move = step == 'U'   ? MiniGames::kUp
                              : step == 'D' ? MiniGames::kDown
                              : step == 'L' ? MiniGames::kLeft
                                            : MiniGames::kRight;
            path.push_back(path.back() + move);
        }
        EXPECT_EQ(CountedForPath(path), counts) << steps;
    }
}

TEST(PipeRules, RocksNeverCloseTheLastWay)
{
    TRandom random;
    random.Seed(2);
    PipeBoard open(Cells(3, 3, {kInlet, 0, 0, 0, 0, 0, 0, 0, kOutlet}));
    open.PlaceRocks(100, random);
    EXPECT_FALSE(open.FindPath().empty());
    int rocks = 0;
    for (const Cell cell : open.GetCells().Cells()) {
        rocks += open.ValueAt(cell) == kRock ? 1 : 0;
    }
    EXPECT_EQ(rocks, 4) << "all but one way of three cells";

    PipeBoard corridor(Cells(1, 3, {kInlet, 0, kOutlet}));
    corridor.PlaceRocks(1, random);
    EXPECT_EQ(corridor.ValueAt({1, 2}), kFree);
    PipeBoard blind(Cells(1, 3, {kInlet, 0, 0}));
    blind.PlaceRocks(1, random);
    EXPECT_EQ(blind.ValueAt({1, 3}), kFree);
}

TEST(PipeRules, LiftingAPipeGivesItsCellBack)
{
    PipeBoard board(Cells(1, 5, {kOutlet, kInlet, kPipeStand, kRock, kFree}));
    const auto pipe = board.AddPipe(kVertical);
    const auto other = board.AddPipe(kVertical);
    const struct {
        PipeBoard::PipeId pipe;
        Cell cell;
        bool accepted;
        std::vector<int> after;
    } drops[] = {
        {pipe, {1, 4}, false, {1, 2, 8, 7, 0}},  {pipe, {1, 6}, false, {1, 2, 8, 7, 0}},
        {pipe, {1, 2}, true, {1, 6, 8, 7, 0}},   {pipe, {1, 2}, true, {1, 6, 8, 7, 0}},
        {other, {1, 2}, false, {1, 6, 8, 7, 0}}, {pipe, {1, 1}, true, {5, 2, 8, 7, 0}},
        {pipe, {1, 3}, true, {1, 2, 8, 7, 0}},   {other, {1, 3}, true, {1, 2, 8, 7, 0}},
        {pipe, {1, 5}, true, {1, 2, 0, 7, 4}},
    };
    for (const auto& [id, cell, accepted, after] : drops) {
        EXPECT_EQ(board.Drop(id, cell), accepted) << cell.column;
        std::vector<int> values;
        for (int column = 1; column <= 5; ++column) {
            values.push_back(board.ValueAt({1, column}));
        }
        EXPECT_EQ(values, after) << cell.column;
    }
}

TEST(PipeRules, TheWaterMustEnterFromAboveAndLeaveTheOutletDownwards)
{
    PipeBoard board(Cells(2, 3, {kInlet, kFree, kFree, kFree, kFree, kOutlet}));
    const auto start = board.AddPipe(kUpRight);
    const auto across = board.AddPipe(kHorizontal);
    const auto end = board.AddPipe(kHorizontal);
    const auto down = board.AddPipe(kLeftDown);
    board.Drop(start, {1, 1});
    board.Drop(across, {1, 2});
    board.Drop(down, {1, 3});
    board.Drop(end, {2, 3});
    EXPECT_FALSE(board.IsConnected()) << "it leaves the outlet sideways";

    const auto last = board.AddPipe(kVertical);
    board.Drop(end, {2, 2});
    board.Drop(last, {2, 3});
    EXPECT_TRUE(board.IsConnected());

    board.Drop(start, {2, 1});
    EXPECT_FALSE(board.GetInletPipe()) << "the inlet pipe is forgotten when it leaves the inlet";
    board.Drop(start, {1, 1});
    EXPECT_TRUE(board.IsConnected());
}

TEST(PipeRules, ARingOfPipesIsNoConnection)
{
    PipeBoard board(Cells(3, 3, {kInlet, 0, 0, 0, 0, 0, 0, 0, kOutlet}));
    for (const auto& [type, cell] :
         {Laid{kUpRight, {1, 1}}, Laid{kLeftDown, {1, 2}}, Laid{kUpLeft, {2, 2}}, Laid{kRightDown, {2, 1}}}) {
        board.Drop(board.AddPipe(type), cell);
    }
    EXPECT_FALSE(board.IsConnected());
}

class PipesGame : public MiniGameFixture {
protected:
    static std::vector<Pipe*> AllPipes()
    {
        return Find<Core::DisplayObjectContainer>("MainContainer").GetChildrenOfKind<Pipe>();
    }

    static Pipe& SourceOf(int type)
    {
        for (Pipe* const pipe : AllPipes()) {
            if (!pipe->IsCopy() && pipe->GetType() == type) {
                return *pipe;
            }
        }
        throw std::runtime_error("No source of that type");
    }

    static TPoint PlaceOf(Cell cell)
    {
        const Map& map = *Find<Core::DisplayObjectContainer>("MainContainer").GetChildrenOfKind<Map>().at(0);
        return ToPoint(map.LocalToGlobal(map.GetLayout().PositionOf(cell)));
    }

    static TPoint PlaceOf(const Core::DisplayObject& object) { return ToPoint(object.GetGlobalPosition()); }

    void Lay(int type, Cell cell) { Drag(PlaceOf(SourceOf(type)), PlaceOf(cell)); }
};

TEST_F(PipesGame, TheShippedLevelIsSolvedByDragsAndEndsWithItsReward)
{
    const auto& game = OpenGame<StateMGPipes>("pipes");
    const PipeBoard& board = game.GetBoard();
    std::map<int, int> counts;
    for (int type = 0; type < kPipeTypes; ++type) {
        counts[type] = SourceOf(type).GetCount();
        EXPECT_EQ(counts[type], 2 + game.GetPipeCount(type));
    }
    const std::vector<Laid> chain = Solvers::ChainPipes(board, counts);
    ASSERT_GE(chain.size(), 5u);
    Photograph("mg_pipes");

    Cell rock{};
    Cell aside{};
    for (const Cell cell : board.GetCells().Cells()) {
        const bool inChain = std::ranges::any_of(chain, [&](const Laid& laid) { return laid.cell == cell; });
        if (board.ValueAt(cell) == kRock) {
            rock = cell;
        } else if (board.ValueAt(cell) == kFree && !inChain) {
            aside = cell;
        }
    }
    ASSERT_NE(rock, Cell{});
    ASSERT_NE(aside, Cell{});

    // A drop on a rock is refused, and the pipe stays on the pointer until it finds a place.
    const auto& [firstType, firstCell] = chain.front();
    Lay(firstType, rock);
    Core::DisplayObjectContainer* const held = Core::DisplayObjectContainer::GetDraggedContainer();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(board.ValueAt(rock), kRock);
    Drag(PlaceOf(rock), PlaceOf(firstCell));
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    EXPECT_EQ(PlaceOf(*held), PlaceOf(firstCell));
    EXPECT_EQ(board.ValueAt(firstCell), kPipeOnInlet);

    // A laid pipe may be moved, and put back.
    Drag(PlaceOf(firstCell), PlaceOf(aside));
    EXPECT_EQ(board.ValueAt(firstCell), kInlet);
    Drag(PlaceOf(aside), PlaceOf(firstCell));
    EXPECT_EQ(board.ValueAt(aside), kFree);

    for (size_t index = 1; index < chain.size(); ++index) {
        EXPECT_FALSE(Game().GetCondition("erase_water"));
        Lay(chain[index].type, chain[index].cell);
    }
    EXPECT_TRUE(board.IsConnected());
    EXPECT_TRUE(Game().GetCondition("erase_water"));
    StepTime(2000);
    Photograph("mg_pipes_solved");
    ASSERT_TRUE(IsRewardOffered());
    const Core::DisplayObject& reward = *FindOfferedReward();
    const Map& map = *Find<Core::DisplayObjectContainer>("MainContainer").GetChildrenOfKind<Map>().at(0);
    EXPECT_FALSE(reward.HitTestObject(map)) << "the board stays in sight";
    for (const Pipe* const pipe : AllPipes()) {
        EXPECT_FALSE(reward.HitTestObject(*pipe)) << "and so does the tray";
    }
    CollectReward();
    FinishGame();
}

TEST_F(PipesGame, AnEmptySourceTakesTheClickAndGivesNothing)
{
    OpenCustomGame(R"({
        id = "pipes", type = "StateMGPipes",
        PipesMap{ rows = 1, columns = 3, startXPosition = 200, startYPosition = 500, pixelDistance = 64,
                  map = { 1, 0, 2 } },
        PipesPipe{ pipeType = 1, numberCount = 0, transformMatrix = { x = 300, y = 300 },
                   UI.Picture{ name = "pipeTexture", image = "level/minigames/pipes/textures/pipe1" } },
        PipesPipe{ pipeType = 2, transformMatrix = { x = 500, y = 300 },
                   UI.Picture{ name = "pipeTexture", image = "level/minigames/pipes/textures/pipe2" } } })");
    Pipe& straight = SourceOf(kHorizontal);
    const int given = straight.GetCount();
    EXPECT_LE(given, 1) << "a row of three counts pieces of type 0";
    if (given == 1) {
        Click(PlaceOf(straight));
        Drag(PlaceOf(straight), PlaceOf(Cell{1, 2}));
    }
    EXPECT_EQ(straight.GetCount(), 0);
    const size_t pipes = AllPipes().size();
    Click(PlaceOf(straight));
    EXPECT_EQ(AllPipes().size(), pipes);
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);

    Pipe& endless = SourceOf(kUpRight);
    Click(PlaceOf(endless));
    Drag(PlaceOf(endless), PlaceOf(Cell{1, 3}));
    Click(PlaceOf(endless));
    EXPECT_EQ(endless.GetCount(), -1);
    EXPECT_EQ(AllPipes().size(), pipes + 2);
    EXPECT_FALSE(Game().GetCondition("erase_water"));
    RunLua("ShowPath()");
    EXPECT_TRUE(Game().GetCondition("erase_water"));
    EXPECT_TRUE(LogContains("named \"dirty_water\""));
    ClearLog();
}

// A pipe that no cell took stays in hand until it is laid. A press that comes before it has caught up with
// the pointer, over the tray or over a laid pipe, is still that pipe's: it takes nothing else up, and leaves
// it on nothing that is no cell.
TEST_F(PipesGame, APipeInHandTakesTheNextPressWhereverItFalls)
{
    // On the tray before the pipe in hand has caught up with the pointer, and on a pipe laid after it, and so
    // drawn over it, once it has.
    for (const bool onTheTray : {true, false}) {
        const auto& game = OpenGame<StateMGPipes>("pipes");
        const PipeBoard& board = game.GetBoard();
        std::vector<Cell> free;
        for (const Cell cell : board.GetCells().Cells()) {
            if (board.ValueAt(cell) == kFree) {
                free.push_back(cell);
            }
        }
        ASSERT_GE(free.size(), 3u);
        const Cell home = free[0];
        const Cell laid = free[1];
        const Cell aside = free[2];
        Lay(kVertical, home);
        Lay(kVertical, laid);
        const std::vector<Pipe*> pipes = AllPipes();
        Pipe* const held = pipes.at(pipes.size() - 2);
        const Pipe& other = *pipes.back();
        ASSERT_EQ(PlaceOf(*held), PlaceOf(home));

        Drag(PlaceOf(home), {8, 8});
        ASSERT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), held) << "released off the board";
        const Pipe& source = SourceOf(kHorizontal);
        const int count = source.GetCount();
        const TPoint press = onTheTray ? PlaceOf(source) : PlaceOf(laid);
        if (!onTheTray) {
            MouseMove(press);
            Step();
        }
        Click(press);
        EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), held) << onTheTray;
        EXPECT_EQ(source.GetCount(), count) << onTheTray;
        EXPECT_EQ(AllPipes().size(), pipes.size()) << onTheTray;
        EXPECT_EQ(PlaceOf(other), PlaceOf(laid)) << onTheTray;

        MouseMove(PlaceOf(aside));
        Step();
        Click(PlaceOf(aside));
        EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr) << onTheTray;
        EXPECT_EQ(PlaceOf(*held), PlaceOf(aside)) << onTheTray;
        EXPECT_EQ(board.ValueAt(home), kFree) << onTheTray;
        EXPECT_EQ(board.ValueAt(aside), kPipeOnFree) << onTheTray;
        EXPECT_EQ(board.ValueAt(laid), kPipeOnFree) << onTheTray;
        RunLua("MiniGame.Leave()");
        WaitForState("puzzleroom");
    }
}

TEST_F(PipesGame, SurvivesLeavingWithAPipeInHandAndSkipsToTheReward)
{
    OpenGame("pipes");
    MouseMove(PlaceOf(SourceOf(kVertical)));
    MouseDown(PlaceOf(SourceOf(kVertical)));
    ASSERT_NE(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    RunLua("CheckPath(); ShowPath()");

    OpenGame("pipes");
    EXPECT_FALSE(IsRewardOffered());
    ClickSkip();
    EXPECT_TRUE(Game().GetCondition("erase_water"));
    CollectReward();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
