#include "minigames/magnetmaze/maze.h"

#include "core/script/windowstyle.h"
#include "minigames/magnetmaze/ironphysics.h"

namespace ZKT::MagnetMaze {

bool Maze::IsInFreeArea(const Core::DisplayObject& object) const
{
    if (m_obstacle && object.HitTestObject(*m_obstacle)) {
        return false;
    }
    return LiesWithin(m_areas, object.GetBounds(TDrawInfo()));
}

void Maze::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    for (const TLuaTable& area : style.GetTableOrEmpty("rectangles").Tables()) {
        m_areas.push_back({area.GetIntAt(1), area.GetIntAt(2), area.GetIntAt(3), area.GetIntAt(4)});
    }
}

} // namespace ZKT::MagnetMaze
