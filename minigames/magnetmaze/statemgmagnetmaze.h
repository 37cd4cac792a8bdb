#pragma once

#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::MagnetMaze {

/// The magnet maze: the player draws an iron through a maze with a magnet, to the way out. The scene's
/// "Magnet", "Iron", "Maze", "Obstacle" and "ExitPoint" play by themselves once linked; the game cannot tell
/// when it is solved, so its level gives the player a way to say so.
class StateMGMagnetMaze : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGMagnetMaze, StateMiniGame);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
};

} // namespace ZKT::MagnetMaze
