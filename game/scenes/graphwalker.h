#pragma once

#include "core/foundation/task.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/navigation/steering/vehicle.h"

#include <memory>
#include <vector>

namespace ZKT::Core {
namespace GraphNavigation {
class NavGraph;
}
namespace SteeringBehaviors {
class Seek;
}
} // namespace ZKT::Core

namespace ZKT::Nuvra {

/// The path that follows the first edge of each node, starting at the first node. A round trip ends where it
/// began.
std::vector<TVec2> TraceWaypoints(const Core::GraphNavigation::NavGraph& graph);

/// Carries a picture, such as a moth, along the path of a graph file, turned the way it is going. With a
/// path of fewer than two points it stays idle.
class GraphWalker : public Core::DisplayObjectContainer {
    TF50_CLASS(GraphWalker, DisplayObjectContainer);

public:
    GraphWalker(const Core::SteeringBehaviors::VehicleSettings& settings, const TString& graphFile,
                std::unique_ptr<DisplayObject> picture, float arrivalDistance, std::shared_ptr<TClock> clock);
    ~GraphWalker() override;

    /// A looping walker goes round for ever, and starts by itself after a pause whenever it stands still.
    void SetLoop(bool loop) { m_loop = loop; }
    void SetPauseRange(int minimumMs, int maximumMs);

    /// Starts from the first point.
    virtual void StartWalk();
    virtual void StopWalk();
    bool IsWalking() const { return m_walking; }

    void Update() override;

private:
    class GraphWalkerLoopTask;

    void HeadForNextWaypoint();

    std::vector<TVec2> m_waypoints;
    size_t m_currentWaypoint = 0;
    float m_arrivalDistanceSquared;
    std::unique_ptr<Core::SteeringBehaviors::Vehicle> m_vehicle;
    Core::SteeringBehaviors::Seek* m_seek = nullptr; // the vehicle's
    std::shared_ptr<TClock> m_clock;
    int m_minimumPauseMs = 0;
    int m_maximumPauseMs = 0;
    bool m_loop = false;
    bool m_walking = false;
    TScopedTask<TTask> m_loopTask;
};

} // namespace ZKT::Nuvra
