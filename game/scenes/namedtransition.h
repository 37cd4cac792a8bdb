#pragma once

#include "framework/object.h"

namespace ZKT::Nuvra {

/// Starts the "enter" and "exit" transitions of the global script table of that name, which is looked for in
/// "scripts/transitions/transitiontables.lua" when it is not defined yet. Nothing happens outside a level.
void StartNamedTransition(const TString& name);

} // namespace ZKT::Nuvra
