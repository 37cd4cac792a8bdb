#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/common/grid.h"
#include "minigames/doorsmaze/maze.h"

#include <vector>

namespace ZKT::DoorsMaze {

class Door;
class Piece;
class StateMGDoorsMaze;

/// The board of the door maze. Its pieces and doors are built after it, and place themselves on it; they
/// share its parent, in whose coordinates "startXPosition" and "startYPosition" are. Scripts know it as
/// "DoorsMazeMap".
class Map : public Core::DisplayObjectContainer {
    TF50_CLASS(Map, DisplayObjectContainer);

public:
    const Maze& GetMaze() const { return m_maze; }
    /// False, and the piece stays where it is, when its cell is taken or off the board.
    bool PlacePiece(Piece& piece, MiniGames::Cell cell);
    bool PlaceDoor(Door& door, MiniGames::Cell cell);
    /// Moves the piece that the arrows move; false when the move is refused.
    bool MovePiece(Direction direction);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override {}

private:
    void ShowDoors();

    Maze m_maze;
    MiniGames::GridLayout m_layout;
    Core::ObjectRef<Piece> m_current;
    std::vector<Core::ObjectRef<Door>> m_doors; // by their index in the maze
};

} // namespace ZKT::DoorsMaze
