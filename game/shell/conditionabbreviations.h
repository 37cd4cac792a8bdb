#pragma once

#include "framework/object.h"

#include <vector>

namespace ZKT::Nuvra {

/// Short forms of the folder names that conditions begin with, so that long conditions fit their slots.
class ConditionAbbreviations {
public:
    /// Replaces the list with the table "hidden_objects_paths" of "level/stages/conditions_config.lua".
    void LoadConditionAbbreviations();
    /// Tries the abbreviations in order, until one of them has made the name shorter.
    TString ShortenConditionName(const TString& name) const;

private:
    struct Abbreviation {
        TString text;
        TString replacement;
    };

    std::vector<Abbreviation> m_abbreviations;
};

} // namespace ZKT::Nuvra
