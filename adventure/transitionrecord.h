#pragma once

#include "framework/object.h"

namespace ZKT::FreeNavigationLibrary {

/// Describes one scene transition. Scripts write it as {type, script, table}.
struct TransitionRecord {
    TString type;   ///< "FadeIn", "FadeOut" or "ZoomIn"; anything else shows nothing.
    TString script; ///< The file that defines the animation table.
    TString table;  ///< The name of that global table.

    static TransitionRecord FromTable(const TLuaTable& table);
};

/// The two transitions of one change of scene. `exit` plays first.
struct TransitionPair {
    TransitionRecord enter;
    TransitionRecord exit;

    static TransitionPair FromTable(const TLuaTable& table);
};

} // namespace ZKT::FreeNavigationLibrary
