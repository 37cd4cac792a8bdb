#pragma once

#include "core/foundation/enginemain.h"
#include "core/foundation/tstring.h"
#include "core/platform/display.h"

#include <functional>
#include <optional>

namespace ZKT::Nuvra {

/// Stores the settings by which the engine names the game's folders and reports. Call it before the engine
/// starts.
void SetGameIdentity();

/// Tells the screen's density in pixels per inch at start-up, or nothing when the screen does not say.
using ScreenDensityQuery = std::function<std::optional<int>()>;

/// The callbacks that make the engine run this game. They own the game object, from init to shutdown.
TF50::TEngineCallbacks MakeGameCallbacks(const TF50::TString& mainScript = "scripts/mainloop.lua",
                                         ScreenDensityQuery screenDensity = TF50::GetPixelsPerInch);

} // namespace ZKT::Nuvra
