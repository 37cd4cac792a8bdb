#pragma once

#include "core/foundation/enginemain.h"

namespace TF50::Test {

/// The smallest of games: it runs "scripts/mainloop.lua", which can open "Probe" windows. Such a window is
/// green, and logs the input it gets.
TEngineCallbacks MakeProbeGame();

} // namespace TF50::Test
