#pragma once

#include "game/scenes/minigame/stateminigame.h"

#include <vector>

namespace ZKT::Jump {

class Map;
class Piece;

/// The jumping piece game: the arrow buttons "up", "down", "left" and "right" steer the player's piece over
/// the map. The level ends it; the board is solved once no tile is left.
class StateMGJump : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGJump, StateMiniGame);

public:
    /// Null until the map has been built.
    Map* GetMap() const;
    void SetMap(Map& map);
    void AddPiece(Piece& piece);

    void PostChildrenInit(const TWindowStyle& style) override;
    bool IsSolved() const override;

private:
    Core::ObjectRef<Map> m_map;
    std::vector<Core::ObjectRef<Piece>> m_pieces;
};

} // namespace ZKT::Jump
