#pragma once

#include "core/foundation/tstring.h"

namespace TF50 {

/// Carries out the two settings that are commands; the value of each is a real folder. "collectspecs" writes
/// an XML description of the computer there. "getspecs" stores that document's path in the setting "specs",
/// or an empty text when there is none.
void HandleComputerSpecsSetting(const TString& key, const TString& folder);

} // namespace TF50
