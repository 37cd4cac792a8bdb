#pragma once

#include "game/scenes/minigame/stateminigame.h"

#include <optional>
#include <vector>

namespace ZKT::MirrorMG {

class Mirror;

/// Mirrors and light: the player turns the mirrors in "mirrorsContainer" until the light of the generator
/// reaches the receptor, which then shows its child "lit". The level's script ends the game.
class StateMGMirrors : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGMirrors, StateMiniGame);

public:
    /// Mirrors announce themselves as they are built.
    void AddMirror(Mirror& mirror);
    /// In the order in which they were built.
    const std::vector<Core::ObjectRef<Mirror>>& GetMirrors() const { return m_mirrors; }

    /// The box on the stage that holds every mirror: the board, beyond which no light is drawn.
    TRect GetBoardArea() const;
    /// Whether the light has arrived at a receptor.
    bool IsSolved() const override;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;
    /// Draws the mirrors once more, over every ray.
    void Draw() override;

private:
    bool IsLit(const Mirror& receptor) const;

    Core::ObjectRef<Core::DisplayObjectContainer> m_mirrorsContainer;
    std::vector<Core::ObjectRef<Mirror>> m_mirrors;
    mutable std::optional<TRect> m_boardArea;
};

} // namespace ZKT::MirrorMG
