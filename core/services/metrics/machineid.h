#pragma once

#include "core/foundation/tstring.h"

namespace TF50 {

/// Sixteen characters that stay the same for one game (the setting "cvgamehandle") on one computer, and tell
/// nothing about the computer. They are random where the system has no machine id.
TString GetMachineId();

} // namespace TF50
