#pragma once

#include "adventure/states/navigationlevel.h"

namespace ZKT::Nuvra::States {

/// The list of players. Its script makes the rows, and is asked to do so again when their number changes.
class StateChangeUser : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(StateChangeUser, NavigationLevel);

public:
    using NavigationLevel::Update;

    StateChangeUser();

    void Update(Object& owner) override;

private:
    int m_knownPlayerCount;
};

} // namespace ZKT::Nuvra::States
