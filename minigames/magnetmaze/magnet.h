#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::MagnetMaze {

class Iron;
class Maze;

/// The magnet of the magnet maze, which scripts know as "MagnetMazeMagnet". It follows the pointer and faces
/// the iron; it pulls only while it lies off the maze's ways, over a wall or the obstacle.
class Magnet : public Core::DisplayObjectContainer {
    TF50_CLASS(Magnet, DisplayObjectContainer);

public:
    void Link(Maze* maze, Iron* iron);
    /// Outside the ways, as of the last update.
    bool IsOutside() const { return m_outside; }

    /// Follows the pointer. Its pictures are not updated.
    void Update() override;

private:
    Core::ObjectRef<Maze> m_maze;
    Core::ObjectRef<Iron> m_iron;
    bool m_outside = false;
};

} // namespace ZKT::MagnetMaze
