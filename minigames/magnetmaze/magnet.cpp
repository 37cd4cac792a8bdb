#include "minigames/magnetmaze/magnet.h"

#include "minigames/magnetmaze/iron.h"
#include "minigames/magnetmaze/maze.h"

#include <cmath>

namespace ZKT::MagnetMaze {

void Magnet::Link(Maze* maze, Iron* iron)
{
    m_maze = maze;
    m_iron = iron;
}

void Magnet::Update()
{
    if (const DisplayObjectContainer* const parent = GetParent()) {
        SetPosition(parent->GetLocalMousePosition());
    }
    if (m_iron) {
        const TVec2 away = GetPosition() - m_iron->GetPosition();
        SetRotation(ToDegrees(std::atan2(away.y, away.x)));
    }
    m_outside = !m_maze || !m_maze->IsInFreeArea(*this);
}

} // namespace ZKT::MagnetMaze
