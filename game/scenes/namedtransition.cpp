#include "game/scenes/namedtransition.h"

#include "adventure/navigationgame.h"
#include "core/script/script.h"

namespace ZKT::Nuvra {

void StartNamedTransition(const TString& name)
{
    auto* const game = FreeNavigationLibrary::NavigationGame::Instance();
    TScript* const script = GetWindowScript();
    if (!script || !game || !game->GetCurrentLevel()) {
        return;
    }
    if (!script->GetGlobalTable(name)) {
        script->RunScript("scripts/transitions/transitiontables.lua");
    }
    if (const auto table = script->GetGlobalTable(name)) {
        game->StartTransitions(FreeNavigationLibrary::TransitionPair::FromTable(*table));
    }
}

} // namespace ZKT::Nuvra
