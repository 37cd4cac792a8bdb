#pragma once

#include "adventure/states/navigationlevel.h"
#include "framework/display/widgets/simplebutton.h"

namespace ZKT::Nuvra::States {

/// Asks for a player's name. The field "editRequestName" keeps the keyboard, and Enter clicks "btn_ok".
class StateRequestName : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(StateRequestName, NavigationLevel);

public:
    using NavigationLevel::Update;

    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    bool OnKeyDown(int key, int modifiers) override;

private:
    Core::ObjectRef<Core::SimpleButton> m_okButton;
};

} // namespace ZKT::Nuvra::States
