#include "game/shell/states/statechangeuser.h"

#include "core/script/script.h"
#include "framework/settings.h"

namespace ZKT::Nuvra::States {

StateChangeUser::StateChangeUser() : m_knownPlayerCount(Core::Settings::Instance()->GetNumUsers()) {}

void StateChangeUser::Update(Object& owner)
{
    NavigationLevel::Update(owner);
    const int playerCount = Core::Settings::Instance()->GetNumUsers();
    if (playerCount != m_knownPlayerCount) {
        m_knownPlayerCount = playerCount;
        GetWindowScript()->DoLuaString("CreateLabels(numberUsers); CreateCheckBoxes(numberUsers);");
    }
}

} // namespace ZKT::Nuvra::States
