#pragma once

#include "core/script/binding.h"
#include "framework/states/basegamestate.h"

namespace ZKT::Nuvra {

/// A message over a mini-game. Its script closes it with "PopOnNextUpdate", which is safe in any handler.
class StateMinigameMessage : public Core::BaseGameState {
    TF50_CLASS(StateMinigameMessage, BaseGameState);

public:
    using BaseGameState::Update;

    StateMinigameMessage();

    void Update(Object& owner) override;

private:
    bool m_popRequested = false;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Nuvra
