#pragma once

#include "framework/states/state.h"

#include <memory>
#include <vector>

namespace ZKT::Core {

/// A stack of states, of which only the top is updated. A state may change the stack from within any call,
/// and is kept alive until that call returns. Destroying the machine tells the states nothing.
class StateMachine {
public:
    explicit StateMachine(Object& owner);
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine();

    /// Pauses the top and enters the state above it. An empty handle is ignored.
    void PushState(std::shared_ptr<State> state);
    /// Exits the top and enters the state in its place. An empty handle is ignored.
    void ChangeState(std::shared_ptr<State> state);
    /// Exits the top and resumes the state below.
    void PopState();
    /// Exits every state from the top down, resuming none.
    void PopAllStates();

    void Update();
    bool HandleMessage(const Telegram& telegram);

    std::shared_ptr<State> GetCurrentState() const;
    /// The state just below the top.
    std::shared_ptr<State> GetPreviousState() const;
    /// Bottom first.
    const std::vector<std::shared_ptr<State>>& GetStates() const { return m_states; }
    bool Contains(const std::shared_ptr<State>& state) const;
    bool ContainsClass(TClassId id) const;
    bool IsInState(const std::shared_ptr<State>& state) const;
    bool IsCurrentKindOf(TClassId id) const;

private:
    Object& m_owner;
    std::vector<std::shared_ptr<State>> m_states;
};

} // namespace ZKT::Core
