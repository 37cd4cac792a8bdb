#include "minigames/magnetmaze/statemgmagnetmaze.h"

#include "framework/display/stage.h"
#include "minigames/common/lookup.h"
#include "minigames/magnetmaze/iron.h"
#include "minigames/magnetmaze/magnet.h"
#include "minigames/magnetmaze/maze.h"

namespace ZKT::MagnetMaze {

using MiniGames::RequireChild;

void StateMGMagnetMaze::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    const Core::Stage* const stage = &GetRootContainer();
    Core::DisplayObject* const obstacle = RequireChild(stage, "Obstacle");
    Core::DisplayObject* const exitPoint = RequireChild(stage, "ExitPoint");
    Maze* const maze = RequireChild<Maze>(stage, "Maze");
    auto* const magnet = RequireChild<Magnet>(stage, "Magnet");
    Iron* const iron = RequireChild<Iron>(stage, "Iron");
    Core::DisplayObject* const home = MiniGames::FindChild(stage, "IronHome");
    if (maze) {
        maze->SetObstacle(obstacle);
    }
    if (magnet) {
        magnet->Link(maze, iron);
    }
    if (iron) {
        iron->Link(magnet, maze, exitPoint, home);
        m_iron = iron;
    }
}

bool StateMGMagnetMaze::IsSolved() const
{
    return m_iron && !m_iron->IsVisible();
}

} // namespace ZKT::MagnetMaze
