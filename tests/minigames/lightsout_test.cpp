#include "minigames/lightsout/statemglightsout.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/minigames/solvers.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

using LightsOutMG::LightBoard;
using LightsOutMG::StateMGLightsOut;
using MiniGames::Cell;
using MiniGames::GridSize;

const GridSize& kShippedSize = Solvers::kShippedLamps;

class LightsOut : public MiniGameFixture {
protected:
    void ClickLight(int index) { ClickOn(*Find<Core::DisplayObjectContainer>("lights").GetChildAt(index)); }
};

TEST(LightBoard, APressSwitchesTheNeighboursThatExist)
{
    const GridSize size(3, 4);
    const struct {
        Cell cell;
        int switched;
    } cases[] = {{{1, 1}, 3}, {{3, 4}, 3}, {{2, 4}, 4}, {{2, 2}, 5}};
    for (const auto& [cell, switched] : cases) {
        LightBoard board(size);
        board.Press(cell);
        EXPECT_EQ(std::ranges::count_if(size.Cells(), [&](Cell each) { return !board.IsOn(each); }),
                  switched);
    }
}

TEST_F(LightsOut, TheShippedLevelIsSolvedByClicksAndEndsAfterItsAnimation)
{
    const auto& game = OpenGame<StateMGLightsOut>("lightsout");
    StepTime(5000);
    Photograph("mg_lightsout");
    const std::vector<Cell> presses = Solvers::PutOut(game.GetBoard(), kShippedSize);
    ASSERT_FALSE(presses.empty());
    for (const Cell cell : presses) {
        EXPECT_FALSE(IsShown("animContainer"));
        ClickLight(*kShippedSize.IndexOf(cell));
    }
    StepTime(1000);
    Photograph("mg_lightsout_solved");
    EXPECT_TRUE(IsShown("animContainer"));
    EXPECT_FALSE(game.IsCompleted());
    FinishGame();
}

TEST_F(LightsOut, AShortMapStartsOffAndABoardWithoutAnEndingCompletesAtOnce)
{
    const auto& game = OpenCustomGame<StateMGLightsOut>(R"({
        id = "lightsout", type = "StateMGLightsOut", rows = 1, columns = 3, cellWidth = 110, map = { 0, 0 },
        lightOnImage = UI.Picture{ image = "level/minigames/lightsout/lamp_on" },
        UI.Group{ name = "lights", x = 300, y = 300 } })");
    EXPECT_FALSE(game.GetBoard().IsOn({1, 3}));
    ClickLight(0);
    FinishGame();
}

TEST_F(LightsOut, ALevelWithoutItsContainerIsReportedAndCanBeSkipped)
{
    OpenCustomGame(R"({ id = "lightsout", type = "StateMGLightsOut", rows = 2, columns = 2 })");
    EXPECT_TRUE(LogContains("named \"lights\""));
    ClearLog();
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
