#pragma once

#include "adventure/navigationgame.h"
#include "adventure/states/navigationlevel.h"
#include "core/script/script.h"

namespace ZKT::Nuvra::States {

/// Makes a member of the scene a global of the window-system script. Once that scene is gone the function
/// acts on the current level instead, provided that it is of the same kind.
template <class SceneType, class... Arguments>
void BindSceneFunction(const TString& name, SceneType& scene, void (SceneType::*member)(Arguments...))
{
    TScript* const script = GetWindowScript();
    if (!script) {
        return;
    }
    script->Bind(name, [bound = Core::ObjectRef<SceneType>(scene), member](Arguments... arguments) {
        auto* const game = FreeNavigationLibrary::NavigationGame::Instance();
        const auto current = game ? Core::StateCast<SceneType>(game->GetCurrentLevel()) : nullptr;
        if (SceneType* const target = bound ? bound.Get() : current.get()) {
            (target->*member)(arguments...);
        }
    });
}

} // namespace ZKT::Nuvra::States
