#include "adventure/interactions/interactionregistration.h"

#include "core/script/luatable.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

InteractionRegistration InteractionRegistration::FromTable(const TLuaTable& table)
{
    std::vector<TString> conditions;
    for (const TLuaTable& condition : table.GetTableOrEmpty("conditions").Tables()) {
        conditions.push_back(condition.GetString("name"));
    }
    return {
        .type = table.GetString("type"),
        .name = table.GetString("name"),
        .item = table.GetString("item"),
        .itemType = table.GetString("itemType"),
        .assets = table.GetString("assets"),
        .itemComponent1 = table.GetString("itemComponent1"),
        .itemComponent2 = table.GetString("itemComponent2"),
        .fx = table.GetString("fx"),
        .sound = table.GetString("sound"),
        .luaCommand = table.GetString("sLuaCommand"),
        .conditions = std::move(conditions),
        .itemsEarned = table.GetTableOrEmpty("items_earned").Strings(),
    };
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
