#pragma once

#include "game/scenes/minigame/stateminigame.h"

#include <array>
#include <optional>

namespace ZKT::Padlock {

class SpinTexture;

/// The padlock: three cubes, "Cube1" to "Cube3", that open it when they show the faces 3, 2 and 4. A moment
/// after it opens, by the player's hand or by the skip button, the scene completes.
class StateMGPadlock : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGPadlock, StateMiniGame);

public:
    using StateMiniGame::Update;

    bool IsSolved() const override { return m_solved; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

protected:
    void CreateSkipButton() override;

private:
    /// How long the open lock stays on show before the scene completes.
    static constexpr uint32_t kShowOpenMs = 1500;

    void CheckSolved();
    void OnSolved();

    std::array<Core::ObjectRef<SpinTexture>, 3> m_cubes;
    bool m_solved = false;
    std::optional<uint32_t> m_solvedTime;
};

} // namespace ZKT::Padlock
