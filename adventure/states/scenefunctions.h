#pragma once

#include "framework/object.h"

namespace TF50 {
class TScriptBindings;
}

namespace ZKT::FreeNavigationLibrary::States {

/// The script global that holds the path of the level script being run. Scripts spell it this way.
inline constexpr const char* kCurrentScriptGlobal = "gCurrenteStateScript";

/// Defines the script functions that open and close scenes around the current level.
void BindSceneFunctions(TScriptBindings& bindings);

/// The script path of the current level, or "StateMainMenu" when there is none.
TString SceneGetChildrenName();

} // namespace ZKT::FreeNavigationLibrary::States
