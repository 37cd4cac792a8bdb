#pragma once

#include "framework/object.h"

#include <vector>

namespace ZKT::Nuvra {

/// One step of the story that a hint can lead to.
struct HintEntry {
    /// The condition that says the step is done, unless `conditions` lists some, of which any one does.
    TString condition;
    /// The name by which the object to point at is found.
    TString hintName;
    TString tooltip;
    std::vector<TString> preconditions;
    std::vector<TString> conditions;
    /// The name of the scene in which the step is taken.
    TString stage;

    bool IsMet() const;
    bool PreconditionsHold() const;
};

/// The game's hints in the order of the story, from the table "hints" of "hints/hints_level_1.lua".
class HintsRegistry {
public:
    /// Replaces the hints, and so ends the life of the entries that were handed out.
    void Load();

    /// The first step that can be taken now in that scene, or else anywhere; null when there is none.
    const HintEntry* FindActiveHint(const TString& stage) const;

private:
    std::vector<HintEntry> m_hints;
};

} // namespace ZKT::Nuvra
