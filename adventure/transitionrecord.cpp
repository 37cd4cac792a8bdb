#include "adventure/transitionrecord.h"

#include "core/script/luatable.h"

namespace ZKT::FreeNavigationLibrary {

TransitionRecord TransitionRecord::FromTable(const TLuaTable& table)
{
    return {.type = table.GetStringAt(1), .script = table.GetStringAt(2), .table = table.GetStringAt(3)};
}

TransitionPair TransitionPair::FromTable(const TLuaTable& table)
{
    return {.enter = TransitionRecord::FromTable(table.GetTableOrEmpty("enter")),
            .exit = TransitionRecord::FromTable(table.GetTableOrEmpty("exit"))};
}

} // namespace ZKT::FreeNavigationLibrary
