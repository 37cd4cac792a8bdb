#pragma once

#include "framework/object.h"

#include <vector>

namespace ZKT::FreeNavigationLibrary::Interactions {

/// One entry of a "RegisterConditions" table: the description of an interaction that a scene may build.
struct InteractionRegistration {
    TString type; ///< "itemTwoAssets", "levelCondition", "mixedItem" or "photo".
    TString name;
    TString item;
    TString itemType;
    TString assets;
    TString itemComponent1;
    TString itemComponent2;
    TString fx;
    TString sound;
    TString luaCommand;
    std::vector<TString> conditions;
    std::vector<TString> itemsEarned;

    static InteractionRegistration FromTable(const TLuaTable& table);

    bool operator==(const InteractionRegistration&) const = default;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
