#include "game/scenes/minigame/stateminigamemessage.h"

#include "framework/states/game.h"

#include <utility>

namespace ZKT::Nuvra {

StateMinigameMessage::StateMinigameMessage()
{
    m_bindings.Bind("PopOnNextUpdate", [this] { m_popRequested = true; });
}

void StateMinigameMessage::Update(Object& owner)
{
    BaseGameState::Update(owner);
    if (std::exchange(m_popRequested, false)) {
        Core::Game::Instance()->PopState();
    }
}

} // namespace ZKT::Nuvra
