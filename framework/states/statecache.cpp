#include "framework/states/statecache.h"

namespace ZKT::Core {

StateCache& StateCache::Instance()
{
    static StateCache cache;
    return cache;
}

void StateCache::Destroy()
{
    // Moved out first, so that a state's destructor finds the cache in order.
    const auto released = std::exchange(Instance().m_states, {});
}

std::shared_ptr<State> StateCache::GetState(Creator creator)
{
    for (const auto& [knownCreator, state] : m_states) {
        if (knownCreator == creator) {
            return state;
        }
    }
    std::shared_ptr<State> state = MakeState(creator, Sharing::New);
    m_states.emplace_back(creator, state);
    return state;
}

std::shared_ptr<State> MakeState(Creator creator, Sharing sharing)
{
    if (sharing == Sharing::Shared) {
        return StateCache::Instance().GetState(creator);
    }
    return CreateFromCreator<State>(creator);
}

} // namespace ZKT::Core
