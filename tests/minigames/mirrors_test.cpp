#include "minigames/mirrors/mirror.h"
#include "minigames/mirrors/rayoflight.h"
#include "minigames/mirrors/reflection.h"
#include "minigames/mirrors/statemgmirrors.h"
#include "tests/minigames/minigamefixture.h"

namespace ZKT::Test {
namespace {

using MirrorMG::Direction;
using MirrorMG::Mirror;
using MirrorMG::StateMGMirrors;

class Mirrors : public MiniGameFixture {
protected:
    static Mirror& MirrorNamed(const TString& name) { return Find<Mirror>(name); }

    void Turn(const TString& name, int times = 1)
    {
        for (int turn = 0; turn < times; ++turn) {
            ClickOn(MirrorNamed(name));
        }
    }

    /// Long enough for a ray to cross the board.
    void LetTheLightRun() { StepTime(2000); }

    static bool Lights(const TString& from, const TString& to)
    {
        const MirrorMG::RayOfLight& ray = MirrorNamed(from).GetRay();
        return ray.IsVisible() && ray.GetTarget() == &MirrorNamed(to) && !ray.IsGrowing();
    }
};

TEST(Reflection, AMirrorTurnsLightFromTwoSidesAndBlocksTheOthers)
{
    const struct {
        TVec2 fromSource;
        int orientation;
        std::optional<Direction> sent;
    } cases[] = {
        {{100, 0}, 0, Direction::Up},     {{100, 0}, 1, Direction::Down},  {{100, 0}, 2, std::nullopt},
        {{-100, 0}, 3, Direction::Up},    {{-100, 0}, 2, Direction::Down}, {{-100, 0}, 0, std::nullopt},
        {{0, 100}, 2, Direction::Left},   {{0, 100}, 1, Direction::Right}, {{0, -100}, 3, Direction::Left},
        {{0, -100}, 0, Direction::Right}, {{0, -100}, 1, std::nullopt},    {{50, 50}, 1, Direction::Right},
        {{50, 50}, 0, std::nullopt},
    };
    for (const auto& [fromSource, orientation, sent] : cases) {
        EXPECT_EQ(MirrorMG::ComputeReflection(fromSource, orientation), sent)
            << fromSource.x << ", " << fromSource.y << " at " << orientation;
    }
    EXPECT_EQ(MirrorMG::ComputeReflection(std::nullopt, 3), Direction::Up);
}

TEST_F(Mirrors, TheShippedBoardLeadsTheLightToTheCrystalByClicks)
{
    const auto& game = OpenGame<StateMGMirrors>("mirrors");
    LetTheLightRun();
    Photograph("mg_mirrors");
    EXPECT_TRUE(Lights("lamp", "mirror1"));
    EXPECT_FALSE(MirrorNamed("mirror1").GetRay().IsVisible());

    Turn("mirror1", 2);
    Turn("mirror2", 3);
    Turn("mirror3", 2);
    LetTheLightRun();
    EXPECT_TRUE(Lights("mirror3", "mirror4"));
    EXPECT_FALSE(MirrorNamed("mirror4").GetRay().IsVisible());
    const Core::DisplayObject& crystalLit = *MirrorNamed("crystal").FindChildByName("lit");
    EXPECT_FALSE(crystalLit.IsVisibleInHierarchy());
    EXPECT_FALSE(game.IsSolved());
    Turn("mirror4", 3);
    LetTheLightRun();
    EXPECT_TRUE(crystalLit.IsVisibleInHierarchy());
    EXPECT_TRUE(game.IsSolved());
    Photograph("mg_mirrors_solved");
    for (const auto& [from, to] :
         {std::pair{"mirror1", "mirror2"}, {"mirror2", "mirror3"}, {"mirror4", "crystal"}}) {
        EXPECT_TRUE(Lights(from, to)) << from;
    }

    // The crystal neither turns nor sends the light on.
    Turn("crystal");
    EXPECT_EQ(MirrorNamed("crystal").GetOrientation(), 0);
    EXPECT_FALSE(MirrorNamed("crystal").GetRay().IsVisible());
    ClickOn("btn_done");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(Mirrors, LightThatNothingStopsEndsAtTheEdgeOfTheBoard)
{
    const auto& game = OpenGame<StateMGMirrors>("mirrors");
    LetTheLightRun();
    Draw();
    const Image before = Screenshot();
    // The lamp's light goes down, then left to the corner mirror, which sends it down off the board.
    Turn("mirror1", 2);
    Turn("mirror2", 2);
    LetTheLightRun();
    const MirrorMG::RayOfLight& astray = MirrorNamed("astray1").GetRay();
    ASSERT_TRUE(astray.IsVisible());
    ASSERT_EQ(astray.GetTarget(), nullptr);
    ASSERT_GT(astray.GetGlobalBounds().bottom, 768);
    Draw();
    Photograph("mg_mirrors_astray");
    const Image after = Screenshot();

    const TRect board = game.GetBoardArea();
    const int x = Truncate(MirrorNamed("astray1").GetGlobalPosition().x);
    const auto pixel = [x](const Image& image, int y) { return image.pixels[y * image.width + x]; };
    EXPECT_NE(pixel(after, board.bottom - 4), pixel(before, board.bottom - 4));
    for (int y = board.bottom; y < after.height; y += 2) {
        EXPECT_EQ(pixel(after, y), pixel(before, y)) << y;
    }
    EXPECT_FALSE(game.IsSolved());
}

TEST_F(Mirrors, TurningAMirrorAwaySwitchesOffEverythingBelowIt)
{
    OpenGame("mirrors");
    Turn("astray3");
    EXPECT_EQ(MirrorNamed("astray3").GetOrientation(), 3);
    EXPECT_FALSE(MirrorNamed("astray3").GetRay().IsVisible());

    Turn("mirror1", 2);
    Turn("mirror2", 3);
    LetTheLightRun();
    ASSERT_TRUE(Lights("mirror2", "mirror3"));
    // In mid-growth, the turn must stop the rays below as well as hide them.
    Turn("mirror3", 2);
    StepTime(100);
    ASSERT_TRUE(MirrorNamed("mirror3").GetRay().IsGrowing());
    Turn("mirror2");
    for (const char* const below : {"mirror2", "mirror3"}) {
        EXPECT_FALSE(MirrorNamed(below).GetRay().IsGrowing()) << below;
        EXPECT_FALSE(MirrorNamed(below).GetRay().IsVisible()) << below;
    }
    EXPECT_EQ(MirrorNamed("mirror3").GetSource(), nullptr);
    LetTheLightRun();
    EXPECT_EQ(MirrorNamed("mirror4").GetSource(), nullptr);
    EXPECT_TRUE(Lights("mirror1", "mirror2"));

    // Leaving while a ray still grows.
    Turn("mirror2", 3);
    ASSERT_TRUE(MirrorNamed("mirror2").GetRay().IsGrowing());
    LeaveGame();
}

TEST_F(Mirrors, ARingOfMirrorsThatFeedsItselfGoesDark)
{
    // The lamp lights the first mirror from the left, and the ring brings the light back to it from the
    // right.
    auto& game = OpenCustomGame<StateMGMirrors>(R"({
        id = "mirrors", type = "StateMGMirrors",
        ZktContainer{ name = "mirrorsContainer",
            MirrorsMGMirror{ name = "lamp", isGenerator = 1, transformMatrix = { x = 200, y = 200 },
                             UI.Picture{ image = "level/minigames/mirrors/lamp" } },
            MirrorsMGMirror{ name = "a", mirrorOrientation = 2, transformMatrix = { x = 420, y = 200 },
                             UI.Picture{ image = "level/minigames/mirrors/mirror" } },
            MirrorsMGMirror{ name = "b", mirrorOrientation = 0, transformMatrix = { x = 420, y = 420 },
                             UI.Picture{ image = "level/minigames/mirrors/mirror" } },
            MirrorsMGMirror{ name = "c", mirrorOrientation = 3, transformMatrix = { x = 640, y = 420 },
                             UI.Picture{ image = "level/minigames/mirrors/mirror" } },
            MirrorsMGMirror{ name = "d", mirrorOrientation = 2, transformMatrix = { x = 640, y = 200 },
                             UI.Picture{ image = "level/minigames/mirrors/mirror" } } } })");
    EXPECT_EQ(game.GetMirrors().size(), 5u);
    LetTheLightRun();
    EXPECT_EQ(MirrorNamed("d").GetRay().GetTarget(), nullptr);
    for (const char* const name : {"a", "b", "c", "d"}) {
        EXPECT_FALSE(MirrorNamed(name).GetRay().IsVisible()) << name;
    }
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
