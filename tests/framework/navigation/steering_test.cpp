#include "core/foundation/clock.h"
#include "framework/navigation/steering/seek.h"
#include "framework/navigation/steering/vehicle.h"
#include "tests/support/engineharness.h"

namespace ZKT::Core::SteeringBehaviors {
namespace {

using VehicleTest = TF50::Test::EngineTest;

TEST_F(VehicleTest, SeeksWithinItsLimits)
{
    const struct {
        VehicleSettings settings;
        float weight, distance;
    } cases[] = {
        {{.maxSpeed = 100, .maxForce = 50}, 1, 10},
        {{.maxSpeed = 100, .maxForce = 4}, 1, 4},
        {{.maxSpeed = 100, .maxForce = 50}, 0.02f, 2},
        {{.maxSpeed = 5, .maxForce = 50}, 2, 5},
        {{.mass = 4, .maxSpeed = 100, .maxForce = 50}, 1, 2.5f},
        {{.mass = 0, .maxSpeed = 100, .maxForce = 50}, 1, 10},
        {{.combinationMode = CombinationMode::None, .maxSpeed = 100, .maxForce = 50}, 1, 0},
    };
    const auto clock = TClock::Create();
    clock->Resume();
    for (const auto& [settings, weight, distance] : cases) {
        Vehicle::Behaviors behaviors;
        behaviors.push_back(
            std::make_unique<Seek>(Seek::Limits{.weight = weight, .maxForce = 10}, TVec2{100, 0}));
        Vehicle vehicle(std::move(behaviors), settings, clock);
        AdvanceTime(1000);
        vehicle.Update();
        EXPECT_FLOAT_EQ(vehicle.Update().x, distance > 0 ? 1 : 0);
        EXPECT_FLOAT_EQ(vehicle.GetPosition().x, distance);
    }
}

TEST(HeadingSmoother, SumsTheLatestSamples)
{
    HeadingSmoother smoother(3);
    smoother.Update({1, 0});
    smoother.Update({0, 1});
    EXPECT_EQ(smoother.Update({0, 1}), (TVec2{1, 2}));
    EXPECT_EQ(smoother.Update({0, 1}), (TVec2{0, 3}));
}

} // namespace
} // namespace ZKT::Core::SteeringBehaviors
