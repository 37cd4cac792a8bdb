#pragma once

#include "framework/object.h"

namespace TF50 {
class TScript;
}

namespace ZKT::Core {

/// Gives scripts "ZktFlowLayoutContainer", "InsertBreakFlow" and the "kFlow" constants.
void RegisterFlowLayoutScript(TScript& script);

/// Gives scripts "ZktTableLayoutContainer", "SetNextLayoutCell" and the constants of row and column styles.
void RegisterTableLayoutScript(TScript& script);

} // namespace ZKT::Core
