#include "game/shell/hintsregistry.h"

#include "adventure/conditions.h"
#include "core/script/script.h"

#include <algorithm>

namespace ZKT::Nuvra {

using FreeNavigationLibrary::ConditionHolds;

namespace {

HintEntry ReadHint(const TLuaTable& table)
{
    HintEntry hint;
    if (const auto conditions = table.GetTable("conditions")) {
        hint.conditions = conditions->Strings();
    } else {
        hint.condition = table.GetString("condition");
    }
    hint.stage = table.GetString("stage");
    hint.hintName = table.GetString("hintName");
    hint.tooltip = table.GetString("tooltip");
    hint.preconditions = table.GetTableOrEmpty("preconditions").Strings();
    return hint;
}

} // namespace

bool HintEntry::IsMet() const
{
    return conditions.empty() ? ConditionHolds(condition) : std::ranges::any_of(conditions, ConditionHolds);
}

bool HintEntry::PreconditionsHold() const
{
    return std::ranges::all_of(preconditions, ConditionHolds);
}

void HintsRegistry::Load()
{
    m_hints.clear();
    TScript script;
    script.RunScript("hints/hints_level_1.lua");
    for (const TLuaTable& table : script.GetGlobals().GetTableOrEmpty("hints").Tables()) {
        m_hints.push_back(ReadHint(table));
    }
}

const HintEntry* HintsRegistry::FindActiveHint(const TString& stage) const
{
    const HintEntry* elsewhere = nullptr;
    for (const HintEntry& hint : m_hints) {
        if (hint.IsMet() || !hint.PreconditionsHold()) {
            continue;
        }
        if (hint.stage == stage) {
            return &hint;
        }
        if (!elsewhere) {
            elsewhere = &hint;
        }
    }
    return elsewhere;
}

} // namespace ZKT::Nuvra
