#pragma once

#include "game/scenes/minigame/stateminigame.h"
#include "minigames/lightsout/lightboard.h"

#include <vector>

namespace ZKT::LightsOutMG {

class Light;

/// Lights-out. It fills the level's container "lights" with a grid of them, and completes the scene once all
/// are out and the clips in "animContainer", if there is one, have played.
class StateMGLightsOut : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGLightsOut, StateMiniGame);

public:
    using StateMiniGame::Update;

    const LightBoard& GetBoard() const { return m_board; }
    bool IsSolved() const override { return m_solved; }
    void Press(MiniGames::Cell cell);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

private:
    void BuildBoard(const TWindowStyle& style);
    void ShowLights();
    void CheckSolved();
    void OnSolved();
    bool IsEndingPlaying() const;

    LightBoard m_board;
    std::vector<Core::ObjectRef<Light>> m_lights;
    Core::ObjectRef<Core::DisplayObjectContainer> m_ending;
    bool m_solved = false;
};

} // namespace ZKT::LightsOutMG
