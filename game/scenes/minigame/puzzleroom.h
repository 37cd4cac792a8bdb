#pragma once

#include "adventure/states/navigationlevel.h"
#include "core/script/binding.h"

namespace ZKT::Nuvra::States {

/// The level in which mini-games are played for their own sake, as its scenes. While it is open the player's
/// progress is set aside: the games write to a blank record that is never saved.
///
/// Scripts get "IsInPuzzleRoom", and "ResetPuzzleProgress", which blanks the record for the next game.
class PuzzleRoom : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(PuzzleRoom, NavigationLevel);

public:
    using NavigationLevel::Update;

    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    void OnChildScenesClosed() override;

private:
    TScriptBindings m_bindings;
};

} // namespace ZKT::Nuvra::States
