#include "adventure/events/interactioneventluacommand.h"

#include "adventure/navigationgame.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

void InteractionEventLuaCommand::Fire()
{
    NavigationGame::Instance()->RunLuaText(GetParameter());
    if (IsOnceOnly()) {
        MarkFired();
    }
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
