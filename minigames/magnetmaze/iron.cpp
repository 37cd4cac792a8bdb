#include "minigames/magnetmaze/iron.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/magnetmaze/magnet.h"
#include "minigames/magnetmaze/maze.h"

#include <utility>

namespace ZKT::MagnetMaze {

void Iron::Link(Magnet* magnet, Maze* maze, Core::DisplayObject* exitPoint, Core::DisplayObject* home)
{
    m_magnet = magnet;
    m_maze = maze;
    m_exitPoint = exitPoint;
    m_home = home;
}

void Iron::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    // Level scripts spell "aceleration" this way.
    m_physics.SetTuning({style.GetFloat("aceleration"), style.GetFloat("speed"), style.GetFloat("maxspeed")});
}

void Iron::Update()
{
    m_physics.ResolveCollision([this] { return IsFree(); });
    if (m_exitPoint && HitTestObject(*m_exitPoint)) {
        SetVisible(false);
        MiniGames::SetVisibleIfPresent(m_home, true);
    }
    m_physics.Move();
    if (m_magnet) {
        m_physics.Steer(m_held, m_magnet->IsOutside(), m_magnet->GetPosition());
    } else {
        m_physics.Release();
    }
}

bool Iron::OnMouseDown(const TPoint&)
{
    if (!m_held) {
        m_heldFrom = GetPosition();
    }
    m_held = true;
    return true;
}

bool Iron::OnMouseUp(const TPoint&)
{
    m_held = false;
    m_physics.Release();
    return true;
}

void Iron::OnMouseCancel()
{
    if (!std::exchange(m_held, false)) {
        return;
    }
    m_physics.Stop();
    SetPosition(m_heldFrom);
}

bool Iron::IsFree() const
{
    return m_maze && m_maze->IsInFreeArea(*this);
}

} // namespace ZKT::MagnetMaze
