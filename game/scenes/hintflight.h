#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"

namespace ZKT::Core {
class DisplayObjectContainer;
}

namespace ZKT::FreeNavigationLibrary::States {
class NavigationLevel;
}

namespace ZKT::Nuvra {

/// Sends the hint's sparks from the hint bottle to a point of the scene, along "mechanicHintAnimation" of
/// "level/stages/level.lua". They ride in `carrier`, which needs a name and a parent and can be used again
/// for the next hint: what an earlier flight has left behind is cleared away. False when nothing flies.
bool PlayHintFlight(FreeNavigationLibrary::States::NavigationLevel& level,
                    Core::DisplayObjectContainer& carrier, const TVec2& target);

} // namespace ZKT::Nuvra
