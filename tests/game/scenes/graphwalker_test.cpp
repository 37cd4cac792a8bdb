#include "core/foundation/clock.h"
#include "framework/navigation/navgraph.h"
#include "game/scenes/graphwalker.h"
#include "tests/support/gamefixture.h"

namespace ZKT::Test {
namespace {

using Nuvra::GraphWalker;

TEST(TraceWaypoints, FollowsTheFirstEdges)
{
    const struct {
        int nodes;
        std::vector<std::pair<int, int>> edges;
        std::vector<float> path;
    } cases[] = {
        {3, {{0, 1}, {1, 2}, {2, 0}}, {0, 1, 2, 0}},
        {3, {{0, 1}, {1, 2}}, {0, 1, 2}},
        {3, {{0, 2}, {0, 1}, {2, 1}}, {0, 2, 1}},
        {3, {{1, 2}}, {}},
        {0, {}, {}},
    };
    for (const auto& [nodes, edges, path] : cases) {
        Core::GraphNavigation::NavGraph graph;
        for (int index = 0; index < nodes; ++index) {
            graph.AddNode({index, {static_cast<float>(index), 0}});
        }
        for (const auto& [from, to] : edges) {
            graph.AddEdge({from, to});
        }
        std::vector<float> traced;
        for (const TVec2& point : Nuvra::TraceWaypoints(graph)) {
            traced.push_back(point.x);
        }
        EXPECT_EQ(traced, path);
    }
}

class GraphWalkerTest : public GameFixture {
protected:
    GraphWalker& AddWalker(const TString& graphFile)
    {
        WriteAsset("path.xml", R"(<Graph><Nodes><Node X="100" Y="100"/><Node X="100" Y="200"/></Nodes>
            <Edges><Edge From="0" To="1" Cost="1"/></Edges></Graph>)");
        Core::BaseGameState& state = PushState("{}");
        const Core::SteeringBehaviors::VehicleSettings settings{
            .mass = 0.1f, .maxSpeed = 100, .maxForce = 10};
        return state.GetRootContainer().EmplaceChild<GraphWalker>(
            settings, graphFile, std::make_unique<Core::DisplayObjectContainer>(), 5.0f, state.GetClock());
    }
};

TEST_F(GraphWalkerTest, WalksFacingItsWayAndALoopRestartsItAfterThePause)
{
    GraphWalker& walker = AddWalker("path.xml");
    walker.StartWalk();
    ASSERT_TRUE(StepUntil([&] { return !walker.IsWalking(); }, 10'000));
    EXPECT_NEAR(walker.GetPosition().y, 200, 5);
    EXPECT_NEAR(walker.GetDrawInfo().transform.Transform({10, 0}).y, 210, 5);

    walker.SetPauseRange(500, 600);
    walker.SetLoop(true);
    StepTime(480);
    EXPECT_FALSE(walker.IsWalking());
    StepTime(200);
    EXPECT_TRUE(walker.IsWalking());
    EXPECT_LT(walker.GetPosition().y, 120);
}

TEST_F(GraphWalkerTest, StaysIdleWithoutAPath)
{
    GraphWalker& walker = AddWalker("missing.xml");
    walker.SetLoop(true);
    walker.StartWalk();
    Step(5);
    EXPECT_FALSE(walker.IsWalking());
}

} // namespace
} // namespace ZKT::Test
