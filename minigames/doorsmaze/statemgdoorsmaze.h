#pragma once

#include "framework/objectref.h"
#include "minigames/common/rewardminigame.h"
#include "minigames/doorsmaze/maze.h"

#include <vector>

namespace ZKT::DoorsMaze {

class Map;
class Piece;

/// The door maze: four arrows, "up", "down", "left" and "right", walk a piece through a board of swinging
/// doors to a goal, which uncovers the scene's reward. It ends when the player has taken that.
class StateMGDoorsMaze : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGDoorsMaze, RewardMiniGame);

public:
    /// The board announces itself as it is built, before its pieces and doors.
    void SetBoard(Map& board);
    Map* GetBoard() const;
    void AddPiece(Piece& piece);

    /// One click on an arrow.
    void OnArrow(Direction direction);

    void PostChildrenInit(const TWindowStyle& style) override;

private:
    bool IsSolved() const override;

    Core::ObjectRef<Map> m_board;
    std::vector<Core::ObjectRef<Piece>> m_pieces;
};

} // namespace ZKT::DoorsMaze
