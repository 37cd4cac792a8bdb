#pragma once

#include "game/scenes/minigame/stateminigame.h"

#include <vector>

namespace ZKT::MirrorMG {

class Mirror;

/// Mirrors and light: the player turns the mirrors in "mirrorsContainer" until the light of the generator
/// reaches the receptor. The game cannot tell when it has; the level's script ends it.
class StateMGMirrors : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGMirrors, StateMiniGame);

public:
    /// Mirrors announce themselves as they are built.
    void AddMirror(Mirror& mirror);
    /// In the order in which they were built.
    const std::vector<Core::ObjectRef<Mirror>>& GetMirrors() const { return m_mirrors; }

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Draws the mirrors once more, over every ray.
    void Draw() override;

private:
    Core::ObjectRef<Core::DisplayObjectContainer> m_mirrorsContainer;
    std::vector<Core::ObjectRef<Mirror>> m_mirrors;
};

} // namespace ZKT::MirrorMG
