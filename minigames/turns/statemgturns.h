#pragma once

#include "framework/objectref.h"
#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::Turns {

class Map;

/// The turning pieces: the arrows "left" and "right" turn the board a quarter turn, and its pieces fall the
/// new way down. The first that drops into a goal completes the scene. A skip leads on to the game's reward
/// scene in its place.
class StateMGTurns : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGTurns, StateMiniGame);

public:
    /// The scene that takes the game's place after a skip.
    static constexpr const char* kRewardScene = "level/minigames/turns/turns_item.lua";

    /// The board announces itself as it is built, before its pieces.
    void SetBoard(Map& board);
    Map* GetBoard() const;
    /// A piece has come to rest in a goal: the scene completes once the board has ended its turn, so that it
    /// does not stay tilted behind the complete screen.
    void OnPieceHome();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

protected:
    void CreateSkipButton() override;

private:
    Core::ObjectRef<Map> m_board;
    bool m_pieceHome = false;
};

} // namespace ZKT::Turns
