#pragma once

#include "game/scenes/hidden/objectlist.h"
#include "game/scenes/hidden/searchconditions.h"

#include <set>
#include <span>

namespace ZKT::Nuvra {

/// Decides which objects are searched for in this visit, by turning the others into scenery. The first visit
/// draws plain objects until, with the special ones, there are `amount`; later visits keep to that choice.
/// The objects of one registered item count as one and stay together. `obsolete` names special objects for
/// which the player has no more use.
void ChooseObjects(std::span<ObjectListEntry> entries, int amount, const SearchConditions& conditions,
                   const std::set<TString>& obsolete);

} // namespace ZKT::Nuvra
