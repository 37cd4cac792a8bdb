#pragma once

#include "adventure/states/navigationlevel.h"

namespace ZKT::Nuvra::States {

/// The dialog after a search. It shows the items that were found in a row about its "AdditionalContainer".
class StateNuvraItems : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(StateNuvraItems, NavigationLevel);

public:
    void Enter(Object& owner) override;

private:
    void ShowFoundItems();
};

} // namespace ZKT::Nuvra::States
