#include "framework/states/statemachine.h"

#include <algorithm>
#include <utility>

namespace ZKT::Core {

StateMachine::StateMachine(Object& owner) : m_owner(owner), m_self(std::make_shared<StateMachine*>(this)) {}

StateMachine::~StateMachine()
{
    ReleaseStates();
}

// The state comes by value: leaving the old top may drop every other handle to it.
void StateMachine::PushState(std::shared_ptr<State> state) // NOLINT(performance-unnecessary-value-param)
{
    if (!state) {
        return;
    }
    const std::weak_ptr self = m_self;
    if (const auto covered = GetCurrentState()) {
        covered->Pause(m_owner);
    }
    if (!self.expired()) {
        Place(state, StateStatus::Pushed);
    }
}

void StateMachine::ChangeState(std::shared_ptr<State> state) // NOLINT(performance-unnecessary-value-param)
{
    if (state && (m_states.empty() || ExitTop(StateStatus::Changed))) {
        Place(state, StateStatus::Changed);
    }
}

void StateMachine::PopState()
{
    const auto uncovered = GetPreviousState();
    if (!m_states.empty() && ExitTop(StateStatus::Popped) && uncovered && IsInState(uncovered)) {
        uncovered->Resume(m_owner);
    }
}

void StateMachine::PopAllStates()
{
    while (!m_states.empty()) {
        if (!ExitTop(StateStatus::Popped)) {
            return;
        }
    }
}

void StateMachine::ReleaseStates()
{
    // Moved out first, so that a state's destructor finds the machine in order.
    auto released = std::exchange(m_states, {});
    while (!released.empty()) {
        released.pop_back();
    }
}

void StateMachine::Update()
{
    if (const auto state = GetCurrentState()) {
        state->Update(m_owner);
    }
}

bool StateMachine::HandleMessage(const Telegram& telegram)
{
    const auto state = GetCurrentState();
    return state && state->OnMessage(m_owner, telegram);
}

std::shared_ptr<State> StateMachine::GetCurrentState() const
{
    return m_states.empty() ? nullptr : m_states.back();
}

std::shared_ptr<State> StateMachine::GetPreviousState() const
{
    return m_states.size() < 2 ? nullptr : m_states[m_states.size() - 2];
}

bool StateMachine::Contains(const std::shared_ptr<State>& state) const
{
    return std::ranges::find(m_states, state) != m_states.end();
}

bool StateMachine::ContainsClass(TClassId id) const
{
    return std::ranges::any_of(m_states, [id](const auto& state) { return state->IsKindOf(id); });
}

bool StateMachine::IsInState(const std::shared_ptr<State>& state) const
{
    return GetCurrentState() == state;
}

bool StateMachine::IsCurrentKindOf(TClassId id) const
{
    return !m_states.empty() && m_states.back()->IsKindOf(id);
}

void StateMachine::Place(const std::shared_ptr<State>& state, StateStatus status)
{
    m_states.push_back(state);
    ++s_topChanges;
    state->m_status = status;
    state->m_machine = m_self;
    state->Enter(m_owner);
}

bool StateMachine::ExitTop(StateStatus status)
{
    const std::weak_ptr self = m_self;
    const size_t index = m_states.size() - 1;
    const std::shared_ptr<State> leaving = m_states[index];
    ++s_topChanges;
    leaving->m_status = status;
    leaving->Exit(m_owner);
    if (self.expired()) {
        return false;
    }
    // The exit may have changed the stack: the state need no longer be the top, or there at all.
    if (index < m_states.size() && m_states[index] == leaving) {
        m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return true;
}

} // namespace ZKT::Core
