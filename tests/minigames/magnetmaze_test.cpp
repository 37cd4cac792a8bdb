#include "minigames/magnetmaze/iron.h"
#include "minigames/magnetmaze/statemgmagnetmaze.h"
#include "tests/minigames/minigamefixture.h"

namespace ZKT::Test {
namespace {

using MagnetMaze::IronPhysics;

TEST(MagnetMazeWays, ABoxMustLieWhollyInOneWay)
{
    const std::vector<TRect> ways{{0, 0, 100, 40}, {60, 0, 100, 200}};
    const struct {
        TRect box;
        bool within;
    } cases[] = {
        {{0, 0, 40, 40}, true},    {{60, 0, 100, 40}, true}, {{70, 150, 100, 200}, true},
        {{50, 10, 80, 50}, false}, {{-1, 0, 30, 30}, false}, {{70, 190, 90, 201}, false},
    };
    for (const auto& [box, within] : cases) {
        EXPECT_EQ(MagnetMaze::LiesWithin(ways, box), within) << box.left << ", " << box.top;
    }
    EXPECT_FALSE(MagnetMaze::LiesWithin({}, {0, 0, 0, 0}));
}

class IronMotion : public TF50::Test::EngineTest {
protected:
    IronMotion() { m_physics.SetTuning({100, 50, 400}); }

    /// One update of the iron, as it makes them: free while it lies left of `wall`.
    void Update(bool held, bool magnetOutside, float wall = 1e6f)
    {
        AdvanceTime(kFrameMs);
        m_physics.ResolveCollision([&] { return m_iron.GetPosition().x <= wall; });
        m_physics.Move();
        m_physics.Steer(held, magnetOutside, kMagnet);
    }

    float Speed() const { return m_physics.GetMover().GetSpeed(); }

    static constexpr TVec2 kMagnet{1000, 0};
    Core::DisplayObjectContainer m_iron;
    IronPhysics m_physics{m_iron};
};

TEST_F(IronMotion, IsPulledOnlyWhileHeldWithTheMagnetOffTheWays)
{
    Update(/*held=*/false, /*magnetOutside=*/true);
    Update(true, false);
    EXPECT_EQ(m_iron.GetPosition().x, 0);
    Update(true, true);
    for (int frame = 0; frame < 30; ++frame) {
        Update(true, true);
    }
    EXPECT_GT(m_iron.GetPosition().x, 20);
    EXPECT_GT(Speed(), 50);
    EXPECT_NEAR(m_iron.GetPosition().y, 0, 0.001);
}

TEST_F(IronMotion, LettingGoBrakesTwiceAsHardAndStops)
{
    for (int frame = 0; frame < 60; ++frame) {
        Update(true, true);
    }
    m_physics.Release();
    EXPECT_FLOAT_EQ(m_physics.GetMover().GetAcceleration(), -200);
    int frames = 0;
    for (float before = Speed(); Speed() > 0; ++frames) {
        Update(false, true);
        EXPECT_LE(Speed(), before);
        before = Speed();
    }
    EXPECT_LT(frames, 60);
    const float resting = m_iron.GetPosition().x;
    Update(false, true);
    EXPECT_EQ(m_iron.GetPosition().x, resting);
}

TEST_F(IronMotion, AWallPushesTheIronBackAndStopsIt)
{
    // Each update ends with a step, which may cross the wall until the next one sets the iron back.
    for (int frame = 0; frame < 200; ++frame) {
        Update(true, true, /*wall=*/30);
        EXPECT_LE(m_iron.GetPosition().x, 32) << frame;
    }
    EXPECT_GT(m_iron.GetPosition().x, 25);

    AdvanceTime(kFrameMs);
    m_physics.ResolveCollision([] { return false; });
    EXPECT_EQ(m_physics.GetMover().GetDirection(), TVec2{}) << "given up after a hundred tries";
    EXPECT_EQ(Speed(), 0);
}

class MagnetMazeGame : public MiniGameFixture {
protected:
    static MagnetMaze::Iron& TheIron() { return Find<MagnetMaze::Iron>("Iron"); }

    /// Holds the button with the magnet at `magnet` until the iron is within 3 pixels of `iron` on the
    /// given axes, then lets go and waits for it to rest.
    void Pull(TPoint magnet, TVec2 iron, bool alongX = true, bool alongY = true)
    {
        MouseMove(magnet);
        Step();
        MouseDown(magnet);
        const auto arrived = [&] {
            const TVec2 at = TheIron().GetPosition();
            return (!alongX || std::abs(at.x - iron.x) < 3) && (!alongY || std::abs(at.y - iron.y) < 3);
        };
        const bool reached = StepUntil(arrived, 10'000);
        MouseUp(magnet);
        StepTime(500);
        if (!reached) {
            const TVec2 at = TheIron().GetPosition();
            throw std::runtime_error("The iron stopped at " + std::to_string(at.x) + ", " +
                                     std::to_string(at.y));
        }
    }

    /// Draws the iron along the ways from its start, and over the way out, where it vanishes.
    void BringTheIronHome()
    {
        Pull({650, 190}, {588, 190});
        Pull({588, 500}, {588, 448});
        Pull({250, 448}, {312, 448});
        Pull({312, 650}, {312, 588});
        Pull({930, 588}, {868, 588});
        Pull({650, 500}, {712, 0}, true, false);
        Pull({712, 110}, {712, 172});
        EXPECT_TRUE(IsShown("Iron"));
        MouseMove({930, 172});
        Step();
        MouseDown({930, 172});
        EXPECT_TRUE(StepUntil([] { return !IsShown("Iron"); }, 10'000));
        MouseUp({930, 172});
    }

    /// The colours of the screen about that point, on the face of a nut that lay there: between its hole and
    /// its edges.
    std::vector<TColor32> NutFaceAt(TVec2 middle)
    {
        Draw();
        const Image screen = Screenshot();
        std::vector<TColor32> face;
        for (const TVec2 offset : {TVec2{-13, 0}, TVec2{13, 0}, TVec2{0, -13}, TVec2{0, 13}, TVec2{9, 9}}) {
            const TPoint spot = ToPoint(middle + offset);
            face.push_back(screen.pixels[spot.y * screen.width + spot.x]);
        }
        return face;
    }
};

TEST_F(MagnetMazeGame, TheShippedMazeIsWalkedByTheMouseAndEndedWithDone)
{
    OpenGame("magnetmaze");
    MouseMove({400, 190});
    Step();
    Photograph("mg_magnetmaze");
    const TVec2 start = TheIron().GetPosition();
    MouseDown({400, 190});
    StepTime(1000);
    MouseUp({400, 190});
    StepTime(500);
    EXPECT_LT(Distance(TheIron().GetPosition(), start), 2) << "the magnet lay in a groove, and did not pull";

    BringTheIronHome();
    Photograph("mg_magnetmaze_out");
    ClickOn("btn_done");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(MagnetMazeGame, TheNutIsSeenSeatedOnTheRingOnceItIsHome)
{
    OpenGame("magnetmaze");
    const std::vector<TColor32> nut = NutFaceAt(TheIron().GetGlobalPosition());
    BringTheIronHome();
    Step();
    Photograph("mg_magnetmaze_home");
    const std::vector<TColor32> seen = NutFaceAt(Find("ExitPoint").GetGlobalPosition());
    for (size_t spot = 0; spot < nut.size(); ++spot) {
        const TColor32 want = nut[spot];
        const TColor32 got = seen[spot];
        const int apart =
            std::max({std::abs(got.GetRed() - want.GetRed()), std::abs(got.GetGreen() - want.GetGreen()),
                      std::abs(got.GetBlue() - want.GetBlue())});
        EXPECT_LE(apart, 24) << "spot " << spot << " of the ring shows " << std::hex << got.value
                             << ", the nut " << want.value;
    }
}

TEST_F(MagnetMazeGame, TheObstacleStopsTheIronInsideTheWaysAndThePlayerMayLeaveMidPull)
{
    OpenGame("magnetmaze");
    Pull({650, 190}, {588, 190});
    Pull({588, 500}, {588, 448});
    Pull({250, 448}, {312, 448});
    Pull({312, 650}, {312, 588});
    Pull({930, 588}, {868, 588});
    MouseMove({868, 110});
    Step();
    MouseDown({868, 110});
    StepTime(4000);
    const TRect obstacle = Find("Obstacle").GetGlobalBounds();
    EXPECT_GT(TheIron().GetGlobalBounds().top, obstacle.bottom - 1);
    EXPECT_LT(TheIron().GetPosition().y, 588);
    EXPECT_TRUE(TheIron().IsHeld());

    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    MouseUp({868, 110});
    Step();
}

TEST_F(MagnetMazeGame, ALevelWithoutItsPartsIsReportedAndCanBeSkipped)
{
    OpenCustomGame(R"({ id = "magnetmaze", type = "StateMGMagnetMaze",
        MagnetMazeIron{ name = "Iron", UI.Picture{ image = "level/minigames/magnetmaze/textures/iron" } } })");
    EXPECT_TRUE(LogContains("named \"Maze\""));
    EXPECT_TRUE(LogContains("named \"Magnet\""));
    ClearLog();
    MouseDown({300, 300});
    StepTime(500);
    MouseUp({300, 300});
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
