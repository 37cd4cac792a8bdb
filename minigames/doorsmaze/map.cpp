#include "minigames/doorsmaze/map.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/doorsmaze/door.h"
#include "minigames/doorsmaze/piece.h"
#include "minigames/doorsmaze/statemgdoorsmaze.h"

namespace ZKT::DoorsMaze {

using MiniGames::Cell;

bool Map::PlacePiece(Piece& piece, Cell cell)
{
    const auto onGoal = m_maze.PlacePiece(piece.GetType(), cell);
    if (!onGoal) {
        return false;
    }
    piece.SetOnGoal(*onGoal);
    piece.SetPosition(m_layout.PositionOf(cell));
    if (piece.GetType() == Maze::kMovingPiece) {
        m_current = piece;
    }
    return true;
}

bool Map::PlaceDoor(Door& door, Cell cell)
{
    const auto index = m_maze.AddDoor(cell, door.GetState());
    if (!index) {
        return false;
    }
    m_doors.emplace_back(door);
    door.SetPosition(m_layout.PositionOf(cell));
    return true;
}

bool Map::MovePiece(Direction direction)
{
    if (!m_maze.Move(direction)) {
        return false;
    }
    ShowDoors();
    if (m_current) {
        m_current->SetOnGoal(m_maze.IsCurrentOnGoal());
        m_current->SetPosition(m_layout.PositionOf(*m_maze.GetCurrent()));
        m_current->FaceDirection(direction);
    }
    return true;
}

void Map::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_layout = MiniGames::ReadGridLayout(style);
    MiniGames::Grid<int> cells = MiniGames::ReadBoardMap(style, *this);
    m_maze = Maze(std::move(cells));
    if (auto* const game = MiniGames::RequireOwner<StateMGDoorsMaze>(*this)) {
        game->SetBoard(*this);
    }
}

void Map::ShowDoors()
{
    const auto& states = m_maze.GetDoors();
    for (size_t index = 0; index < m_doors.size(); ++index) {
        if (m_doors[index]) {
            m_doors[index]->Show(states[index].open);
        }
    }
}

} // namespace ZKT::DoorsMaze
