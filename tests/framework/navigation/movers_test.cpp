#include "framework/navigation/moverpath.h"
#include "framework/navigation/objectmover.h"
#include "tests/framework/display/screenfixture.h"

namespace ZKT::Core {
namespace {

using MoverTest = ScreenFixture;

TEST_F(MoverTest, AcceleratesUpToItsLimit)
{
    const struct {
        float speed, maxSpeed, distance;
    } cases[] = {{100, 0, 125}, {100, 120, 120}, {-200, 120, -120}};
    for (const auto& [speed, maxSpeed, distance] : cases) {
        DisplayObjectContainer target;
        ObjectMover mover(&target);
        mover.SetDirection({2, 0});
        mover.SetSpeed(speed);
        mover.SetAcceleration(50);
        mover.SetMaxSpeed(maxSpeed);
        mover.Update(0.5f);
        EXPECT_EQ(target.GetPosition(), (TVec2{distance, 0}));
    }
}

TEST_F(MoverTest, FollowsTheClockOfItsTargetsState)
{
    Stage& stage = Show("ZktContainer{}");
    ObjectMover mover(stage.GetChildAt(0));
    const auto stepAfter = [&](uint32_t milliseconds) {
        AdvanceTime(milliseconds);
        return mover.Update();
    };
    EXPECT_EQ(stepAfter(0), 0);
    EXPECT_EQ(stepAfter(250), 0.25f);
    CurrentState().PauseClock();
    EXPECT_EQ(stepAfter(250), 0);

    auto offStage = stage.RemoveChildAt(0);
    mover.Reset();
    EXPECT_EQ(stepAfter(100), 0);
    EXPECT_EQ(stepAfter(500), 0.5f);
    offStage.reset();
    EXPECT_EQ(stepAfter(500), 0);
}

TEST(MoverPath, LeadsFromTheGoalBackToTheStart)
{
    using Cells = std::vector<MoverPath::Cell>;
    const struct {
        std::vector<float> values;
        MoverPath::Cell goal;
        Cells path;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, {1, 2}, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {{0, 1, 0, 0, 0, 0}, {0, 2}, {{0, 2}, {1, 2}, {1, 1}, {1, 0}, {0, 0}}},
        {{0, 1, 0, 0, 1, 0}, {0, 2}, {}},
        {{0, 0, 0, 0, 0, 0}, {0, 3}, {}},
        {{}, {0, 0}, {}},
    };
    for (const auto& [values, goal, path] : cases) {
        EXPECT_EQ(MoverPath({values, 2, 3, {0, 0}, goal}).FindPath(), path);
    }
}

} // namespace
} // namespace ZKT::Core
