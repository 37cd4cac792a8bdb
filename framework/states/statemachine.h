#pragma once

#include "framework/states/state.h"

#include <memory>
#include <vector>

namespace ZKT::Core {

/// A stack of states, of which only the top is updated. A state may change the stack from within any call,
/// or destroy the machine, and is kept alive until that call returns.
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
    /// Lets go of every state and tells none of them, as destroying the machine does.
    void ReleaseStates();

    void Update();
    bool HandleMessage(const Telegram& telegram);

    std::shared_ptr<State> GetCurrentState() const;
    /// The state just below the top.
    std::shared_ptr<State> GetPreviousState() const;
    /// Bottom first.
    const std::vector<std::shared_ptr<State>>& GetStates() const { return m_states; }
    /// A copy of the list, for walks that call into the states: those that are a `T`, bottom first.
    template <class T>
    std::vector<std::shared_ptr<T>> GetStatesOfKind() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& state : m_states) {
            if (auto match = StateCast<T>(state)) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    bool Contains(const std::shared_ptr<State>& state) const;
    bool ContainsClass(TClassId id) const;
    bool IsInState(const std::shared_ptr<State>& state) const;
    bool IsCurrentKindOf(TClassId id) const;

    /// Counts the states that any machine has entered or let go from its top, so that the game can tell,
    /// by comparing two readings, whether a screen has come up or gone in the meantime.
    static unsigned GetTopChangeCount() { return s_topChanges; }

private:
    void Place(const std::shared_ptr<State>& state, StateStatus status);
    /// False when the machine did not survive the state's exit.
    [[nodiscard]] bool ExitTop(StateStatus status);

    static inline unsigned s_topChanges = 0;

    Object& m_owner;
    const std::shared_ptr<StateMachine*> m_self; // weak copies tell whether the machine still exists
    std::vector<std::shared_ptr<State>> m_states;
};

} // namespace ZKT::Core
