#pragma once

#include "adventure/states/navigationlevel.h"
#include "core/script/binding.h"
#include "framework/display/widgets/simplebutton.h"

namespace ZKT::Nuvra::States {

/// The main menu. Entering it is what makes the game playable: conditions are stored from then on, and the
/// status bar exists.
class StateMainMenu : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(StateMainMenu, NavigationLevel);

public:
    using NavigationLevel::Update;

    StateMainMenu();

    void Enter(Object& owner) override;
    void Update(Object& owner) override;

private:
    void SetWelcomeName();

    Core::ObjectRef<Core::SimpleButton> m_pathButton;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Nuvra::States
