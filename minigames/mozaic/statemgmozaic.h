#pragma once

#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::Mozaic {

class Map;
class PieceBar;

/// What a tile has just done, for its sound.
enum class MozaicEvent { PickedUp, Turned, Laid, Trashed };

/// The hexagon mosaic: the player lays tiles from a rack on a board of hexagons, where every white side must
/// meet the fit's one colour. Its level ends it; the board is solved once tiles cover every side of it.
class StateMGMozaic : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGMozaic, StateMiniGame);

public:
    /// The board and the bar announce themselves as they are built.
    Map* GetBoard() const;
    void SetBoard(Map& board);
    PieceBar* GetBar() const;
    void SetBar(PieceBar& bar);

    void PlayEffectOf(MozaicEvent event);
    bool IsSolved() const override;
    /// A tile in hand goes back to the rack, so that it does not hang over whatever opens above the game.
    void Pause(Object& owner) override;

private:
    Core::ObjectRef<Map> m_board;
    Core::ObjectRef<PieceBar> m_bar;
};

} // namespace ZKT::Mozaic
