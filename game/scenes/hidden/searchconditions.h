#pragma once

#include "framework/object.h"

namespace ZKT::Nuvra {

/// Spells the conditions in which one hidden-object scene keeps its progress.
struct SearchConditions {
    /// The scene's folder and name, which is also the condition of having completed it.
    TString scene;

    TString Visited() const { return scene + "_firstTime"; }
    TString Found(const TString& object) const { return scene + "@" + object; }
    /// The first visit's choice fell on the object.
    TString Chosen(const TString& object) const { return Found(object) + "_firstTime"; }
};

} // namespace ZKT::Nuvra
