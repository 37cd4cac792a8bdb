#include "game/scenes/graphwalker.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/foundation/random.h"
#include "framework/navigation/navgraph.h"
#include "framework/navigation/navgraphfile.h"
#include "framework/navigation/steering/seek.h"
#include "framework/states/game.h"

#include <cmath>
#include <optional>

namespace ZKT::Nuvra {

using Core::GraphNavigation::NavGraph;
using Core::SteeringBehaviors::Seek;
using Core::SteeringBehaviors::Vehicle;

namespace {

constexpr Seek::Limits kSeekLimits{.weight = 1, .priority = 1, .maxForce = 10};

std::optional<int> NodeAfter(const NavGraph& graph, int node)
{
    const auto edges = graph.GetEdges(node);
    return edges.empty() ? std::nullopt : std::optional(edges.front().GetTo());
}

std::vector<TVec2> LoadWaypoints(const TString& graphFile)
{
    NavGraph graph;
    if (graphFile.IsEmpty() || !Core::GraphNavigation::NavGraphFile::Load(graphFile, graph)) {
        return {};
    }
    return TraceWaypoints(graph);
}

} // namespace

std::vector<TVec2> TraceWaypoints(const NavGraph& graph)
{
    constexpr int kStart = 0;
    std::vector<TVec2> waypoints;
    if (!NodeAfter(graph, kStart)) {
        return waypoints;
    }
    std::optional<int> node = kStart;
    for (int count = 0; node && count < graph.NodeCount(); ++count) {
        waypoints.push_back(graph.GetNode(*node).GetPosition());
        node = NodeAfter(graph, *node);
    }
    if (NodeAfter(graph, graph.NodeCount() - 1) == kStart) {
        waypoints.push_back(waypoints.front());
    }
    return waypoints;
}

/// Starts a looping walker that stands still, after a pause of random length.
class GraphWalker::GraphWalkerLoopTask : public TTask {
public:
    explicit GraphWalkerLoopTask(GraphWalker& walker) : m_walker(walker) {}

    bool Run() override
    {
        if (!m_walker.m_loop) {
            return true;
        }
        const int64_t now = m_walker.m_clock->GetTime();
        if (m_wakeTime && now > *m_wakeTime) {
            m_wakeTime.reset();
            m_walker.StartWalk();
        } else if (!m_wakeTime && !m_walker.IsWalking()) {
            TRandom& random = Core::Game::Instance()->GetRandom();
            m_wakeTime = now + RandomRange(random, m_walker.m_minimumPauseMs, m_walker.m_maximumPauseMs);
        }
        return true;
    }

private:
    GraphWalker& m_walker;
    std::optional<int64_t> m_wakeTime;
};

GraphWalker::GraphWalker(const Core::SteeringBehaviors::VehicleSettings& settings, const TString& graphFile,
                         std::unique_ptr<DisplayObject> picture, float arrivalDistance,
                         std::shared_ptr<TClock> clock)
    : m_waypoints(LoadWaypoints(graphFile)), m_arrivalDistanceSquared(arrivalDistance * arrivalDistance),
      m_clock(std::move(clock))
{
    AddChild(std::move(picture));
    if (m_waypoints.size() < 2) {
        return;
    }
    auto seek = std::make_unique<Seek>(kSeekLimits, m_waypoints[1]);
    m_seek = seek.get();
    Vehicle::Behaviors behaviors;
    behaviors.push_back(std::move(seek));
    m_vehicle = std::make_unique<Vehicle>(std::move(behaviors), settings, m_clock);
    m_loopTask = TScopedTask<TTask>(TPlatform::Instance()->GetTaskList().Emplace<GraphWalkerLoopTask>(*this));
}

GraphWalker::~GraphWalker() = default;

void GraphWalker::SetPauseRange(int minimumMs, int maximumMs)
{
    m_minimumPauseMs = minimumMs;
    m_maximumPauseMs = maximumMs;
}

void GraphWalker::StartWalk()
{
    if (!m_vehicle) {
        return;
    }
    m_currentWaypoint = 0;
    m_walking = true;
    m_vehicle->SetPosition(m_waypoints.front());
    m_vehicle->Reset();
    SetPosition(m_waypoints.front());
}

void GraphWalker::StopWalk()
{
    m_walking = false;
}

void GraphWalker::Update()
{
    DisplayObjectContainer::Update();
    if (!m_walking) {
        return;
    }
    m_vehicle->Update();
    const TVec2 velocity = m_vehicle->GetVelocity();
    GetDrawInfo().transform = TMat3::Rotation(std::atan2(velocity.y, velocity.x));
    SetPosition(m_vehicle->GetPosition());

    if ((GetPosition() - m_waypoints[m_currentWaypoint]).LengthSquared() < m_arrivalDistanceSquared) {
        HeadForNextWaypoint();
    }
}

void GraphWalker::HeadForNextWaypoint()
{
    if (m_currentWaypoint + 1 < m_waypoints.size()) {
        ++m_currentWaypoint;
    } else if (m_loop) {
        m_currentWaypoint = 1; // a round trip ends on its first point
    } else {
        StopWalk();
        return;
    }
    m_seek->SetTarget(m_waypoints[m_currentWaypoint]);
}

} // namespace ZKT::Nuvra
