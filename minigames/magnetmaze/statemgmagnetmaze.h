#pragma once

#include "framework/objectref.h"
#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::MagnetMaze {

class Iron;

/// The magnet maze: the player draws an iron through a maze with a magnet, to the way out. The scene's
/// "Magnet", "Iron", "Maze", "Obstacle" and "ExitPoint" play by themselves once linked. The iron vanishes at
/// the way out, where the scene's hidden "IronHome", if it has one, is shown in its place; the level gives
/// the player a way to say that the game is over.
class StateMGMagnetMaze : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGMagnetMaze, StateMiniGame);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
    /// The iron has gone out by the way out.
    bool IsSolved() const override;

private:
    Core::ObjectRef<Iron> m_iron;
};

} // namespace ZKT::MagnetMaze
