#include "framework/display/bitmap.h"
#include "minigames/padlock/lockrules.h"
#include "minigames/padlock/spintexture.h"
#include "minigames/padlock/statemgpadlock.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/minigames/solvers.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

using Padlock::SpinTexture;
using Padlock::StateMGPadlock;

class PadlockGame : public MiniGameFixture {
protected:
    static SpinTexture& Cube(int number) { return Find<SpinTexture>(TString::Format("Cube%d", number)); }
    void Turn(int number, int times = 1)
    {
        for (int turn = 0; turn < times; ++turn) {
            ClickOn(Cube(number));
        }
    }
    /// Pictures animate as they are drawn, so this draws every frame.
    void Watch(uint32_t milliseconds)
    {
        for (uint32_t passed = 0; passed < milliseconds; passed += kFrameMs) {
            Step();
            Draw();
        }
    }
    static bool IsSolvedBy(const StateMGPadlock& game)
    {
        return Game().GetCondition(game.GetSceneName() + "_solved");
    }
};

TEST(LockRules, FacesGoRoundAndOnlyOneOrderOpens)
{
    EXPECT_EQ(Padlock::NextFace(1), 2);
    EXPECT_EQ(Padlock::NextFace(4), 1);
    EXPECT_TRUE(Padlock::IsOpen({3, 2, 4}));
    for (const Padlock::Faces& shut : {Padlock::Faces{2, 3, 4}, {4, 2, 3}, {3, 2, 1}, {1, 1, 1}}) {
        EXPECT_FALSE(Padlock::IsOpen(shut));
    }
}

TEST_F(PadlockGame, TheShippedLockOpensByClicksAndTheSceneEndsAMomentLater)
{
    auto& game = OpenGame<StateMGPadlock>("padlock");
    Photograph("mg_padlock");
    Turn(3, Solvers::kPadlockTurns[2]);
    Turn(2, Solvers::kPadlockTurns[1]);
    Turn(1, Solvers::kPadlockTurns[0] - 1);
    Watch(120);
    Photograph("mg_padlock_turning");
    EXPECT_FALSE(game.IsSolved());
    Turn(1, 1);
    EXPECT_TRUE(game.IsSolved());
    EXPECT_TRUE(IsSolvedBy(game));

    // The cubes no longer turn.
    Turn(2, 1);
    EXPECT_EQ(Cube(2).GetShownFace(), 2);

    Watch(1000);
    Photograph("mg_padlock_open");
    EXPECT_FALSE(game.IsCompleted());
    StepTime(700);
    EXPECT_TRUE(game.IsCompleted());
    FinishGame();
}

TEST_F(PadlockGame, EachClickShowsTheOneTurnAwayFromTheFaceBeforeIt)
{
    OpenGame("padlock");
    SpinTexture& cube = Cube(1);
    for (int face = 1; face <= 4; ++face) {
        EXPECT_EQ(cube.GetShownFace(), face);
        Turn(1);
        const auto turns = cube.GetChildrenOfKind<Core::Bitmap>();
        ASSERT_EQ(turns.size(), 4u);
        EXPECT_EQ(std::ranges::count_if(turns, &Core::Bitmap::IsVisible), 1);
        EXPECT_TRUE(turns[face - 1]->IsVisible());
    }
    EXPECT_EQ(cube.GetShownFace(), 1);

    // Beside the cubes a click turns nothing.
    Click(Find("Cube2").GetGlobalBounds().left - 12, Find("Cube2").GetGlobalPosition().y);
    Settle();
    EXPECT_EQ(Cube(1).GetShownFace(), 1);
    EXPECT_EQ(Cube(2).GetShownFace(), 1);

    // Leaving while a cube still turns.
    Turn(3);
    LeaveGame();
}

TEST_F(PadlockGame, TheSkipButtonOpensTheLockAsTheHandDoes)
{
    auto& game = OpenGame<StateMGPadlock>("padlock");
    Turn(2, 2);
    ClickSkip();
    EXPECT_TRUE(game.IsSolved());
    EXPECT_TRUE(IsSolvedBy(game));
    EXPECT_FALSE(game.IsCompleted());
    FinishGame();
}

TEST_F(PadlockGame, ALockWithoutItsCubesIsReportedAndCanOnlyBeSkipped)
{
    auto& game = OpenCustomGame<StateMGPadlock>(R"({
        id = "padlock", type = "StateMGPadlock",
        SpinTexture{ name = "Cube1", transformMatrix = { x = 400, y = 400 } },
        ZktContainer{ name = "Cube2" } })");
    EXPECT_TRUE(LogContains("named \"Cube2\""));
    EXPECT_TRUE(LogContains("named \"Cube3\""));
    EXPECT_TRUE(LogContains("no picture"));
    ClearLog();
    StepTime(500);
    EXPECT_FALSE(game.IsSolved());
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
