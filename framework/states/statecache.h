#pragma once

#include "framework/classregistry.h"
#include "framework/states/state.h"

#include <memory>
#include <utility>
#include <vector>

namespace ZKT::Core {

/// Keeps one instance of each state class, for code that enters the same state again and again.
class StateCache {
public:
    static StateCache& Instance();
    /// Lets go of every state; call it before the game object goes.
    static void Destroy();

    /// The one state of that creator, made at the first request.
    std::shared_ptr<State> GetState(Creator creator);

private:
    std::vector<std::pair<Creator, std::shared_ptr<State>>> m_states;
};

enum class Sharing { New, Shared };

/// A new state or the cache's; empty when the creator makes no state.
std::shared_ptr<State> MakeState(Creator creator, Sharing sharing);

} // namespace ZKT::Core
