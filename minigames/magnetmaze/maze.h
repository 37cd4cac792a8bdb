#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::MagnetMaze {

/// The ways of the magnet maze, which scripts know as "MagnetMazeMaze": its "rectangles", each { left, top,
/// right, bottom } in the coordinates of the maze's parent, which the magnet and the iron share.
class Maze : public Core::DisplayObjectContainer {
    TF50_CLASS(Maze, DisplayObjectContainer);

public:
    /// What nothing may touch, even inside the ways; none is allowed.
    void SetObstacle(Core::DisplayObject* obstacle) { m_obstacle = obstacle; }
    /// Whether the object lies wholly in one of the ways, clear of the obstacle.
    bool IsInFreeArea(const Core::DisplayObject& object) const;

    void PostChildrenInit(const TWindowStyle& style) override;
    /// The maze is a still picture.
    void Update() override {}

private:
    std::vector<TRect> m_areas;
    Core::ObjectRef<Core::DisplayObject> m_obstacle;
};

} // namespace ZKT::MagnetMaze
