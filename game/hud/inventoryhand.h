#pragma once

#include "framework/object.h"

// How the status bar puts items and tools into the player's hand.

namespace ZKT::Nuvra {

namespace States {
class Scene;
}

bool OwnsTool(States::Scene& scene, const TString& name);

/// Swaps what the player holds for the tool. False, with nothing changed, when it is not to be had.
bool TakeTool(States::Scene& scene, const TString& name);

/// The player clicked an item of the inventory: it is combined with the held one, or else takes its place.
void TakeInventoryItem(States::Scene& scene, const TString& name);

} // namespace ZKT::Nuvra
