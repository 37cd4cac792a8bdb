#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/magnetmaze/ironphysics.h"

namespace ZKT::MagnetMaze {

class Magnet;
class Maze;

/// The iron of the magnet maze, which scripts know as "MagnetMazeIron", tuned by "aceleration", "speed" and
/// "maxspeed". The magnet pulls it while the player holds the mouse button down, wherever that was pressed;
/// it vanishes on reaching the way out, and goes on moving unseen, while the level's picture of it seated in
/// the way out, if it has one, shows that it is home.
class Iron : public Core::DisplayObjectContainer {
    TF50_CLASS(Iron, DisplayObjectContainer);

public:
    Iron() : m_physics(*this) {}

    void Link(Magnet* magnet, Maze* maze, Core::DisplayObject* exitPoint, Core::DisplayObject* home);
    bool IsHeld() const { return m_held; }

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Moves. Its pictures are not updated.
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    /// The pull of the press was cut off: the iron stands again where it stood as the press began.
    void OnMouseCancel() override;

private:
    bool IsFree() const;

    IronPhysics m_physics;
    Core::ObjectRef<Magnet> m_magnet;
    Core::ObjectRef<Maze> m_maze;
    Core::ObjectRef<Core::DisplayObject> m_exitPoint;
    Core::ObjectRef<Core::DisplayObject> m_home;
    bool m_held = false;
    TVec2 m_heldFrom;
};

} // namespace ZKT::MagnetMaze
