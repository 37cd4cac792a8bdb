#pragma once

#include "adventure/states/scenetransitionrequest.h"

#include <functional>

namespace ZKT::Nuvra {

/// `NavigationLevel::PlaySceneTransition` that leaves nothing behind. When the flight ends, or another of the
/// same name takes over, its holder goes, and the object that travelled in it stays on the level's stage.
/// False when nothing flies; `onArrival` then never runs.
bool PlayFlight(FreeNavigationLibrary::States::NavigationLevel& level,
                FreeNavigationLibrary::States::SceneTransitionRequest request,
                std::function<void()> onArrival = {});

} // namespace ZKT::Nuvra
