#pragma once

#include "minigames/common/rewardminigame.h"
#include "minigames/pushmarbles/marbleboard.h"

#include <vector>

namespace ZKT::PushMarble {

class Map;
class Marbles;

/// Pushing marbles: the player rolls a marble with the arrow buttons "up", "down", "left" and "right" until
/// every other marble lies in a hole. Then "gameContainer" gives way to the clip "end_animation" and the
/// reward, and the scene ends once that is taken.
class StateMGPushMarble : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGPushMarble, RewardMiniGame);

public:
    const MarbleBoard& GetBoard() const { return m_board; }
    bool IsSolved() const override { return m_solved; }

    /// The board announces itself with the level's grid, before any marble.
    void SetMap(Map& map, MarbleBoard board);
    /// Each marble announces itself, and is put on its cell if it may lie there.
    void AddMarble(Marbles& marble, int type, MiniGames::Cell cell);
    /// Rolls the player's marble that way, if it can go; a number of no direction is refused.
    void Move(int direction);

    void PostChildrenInit(const TWindowStyle& style) override;

protected:
    void CreateSkipButton() override;

private:
    void BindArrows();
    void ShowMarbles();
    void OnSolved();

    MarbleBoard m_board;
    Core::ObjectRef<Map> m_map;
    std::vector<Core::ObjectRef<Marbles>> m_marbles; // by their ids on the board
    TString m_endGameCondition;
    TString m_endAnimationCondition;
    bool m_solved = false;
};

} // namespace ZKT::PushMarble
