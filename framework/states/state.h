#pragma once

#include "framework/object.h"

#include <memory>

namespace ZKT::Core {

class StateMachine;

/// Why a state was last entered or left.
enum class StateStatus { Unplaced = 0, Pushed = 1, Changed = 2, Popped = 3 };

/// What a `StateMachine` stacks: a screen of the game, a scene of a level, a phase of a mini-game. States
/// live in shared handles. `owner` is the object that the machine belongs to. States are a kind of their own:
/// they do not answer to `Object`'s id.
class State : public Object, public std::enable_shared_from_this<State> {
    TF50_KIND_ROOT_CLASS(State);

public:
    using Object::Update;

    StateStatus GetStatus() const { return m_status; }
    /// The machine that placed this state last; null before that, and once that machine is gone.
    StateMachine* GetMachine() const;

    /// The state has become the top of its machine.
    virtual void Enter(Object& owner) = 0;
    /// One step while it is the top.
    virtual void Update(Object& owner) = 0;
    /// It is about to leave the machine; the status tells why.
    virtual void Exit(Object& owner) = 0;
    virtual bool OnMessage(Object& owner, const Telegram& telegram);
    /// The state above it was popped.
    virtual void Resume(Object& owner);
    /// Another state is being pushed above it.
    virtual void Pause(Object& owner);
    /// Pops the machine that placed this state, whichever state is on top of it.
    virtual void Close();

protected:
    State() = default;

private:
    friend class StateMachine;

    StateStatus m_status = StateStatus::Unplaced;
    std::weak_ptr<StateMachine*> m_machine;
};

/// A further handle to the state as a `T`; empty when it is empty or of another kind.
template <class T, class From>
std::shared_ptr<T> StateCast(const std::shared_ptr<From>& state)
{
    T* const cast = ObjectCast<T>(state.get());
    return cast ? std::shared_ptr<T>(state, cast) : nullptr;
}

} // namespace ZKT::Core
