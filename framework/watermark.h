#pragma once

#include "core/foundation/tstring.h"

namespace ZKT::Core {

/// The text that a review copy shows across every screen, read from "__zkt/watermark.xml"; normally empty.
TF50::TString GetWatermarkText();

} // namespace ZKT::Core
