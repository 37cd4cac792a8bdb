#pragma once

#include "core/foundation/enginemain.h"
#include "core/foundation/tstring.h"

namespace ZKT::Nuvra {

/// Stores the settings by which the engine names the game's folders and reports. Call it before the engine
/// starts.
void SetGameIdentity();

/// The callbacks that make the engine run this game. They own the game object, from init to shutdown.
TF50::TEngineCallbacks MakeGameCallbacks(const TF50::TString& mainScript = "scripts/mainloop.lua");

} // namespace ZKT::Nuvra
