#include "framework/states/state.h"

#include "framework/states/statemachine.h"

namespace ZKT::Core {

StateMachine* State::GetMachine() const
{
    const auto machine = m_machine.lock();
    return machine ? *machine : nullptr;
}

bool State::OnMessage(Object&, const Telegram&)
{
    return false;
}

void State::Resume(Object&) {}

void State::Pause(Object&) {}

void State::Close()
{
    if (StateMachine* const machine = GetMachine()) {
        machine->PopState();
    }
}

} // namespace ZKT::Core
