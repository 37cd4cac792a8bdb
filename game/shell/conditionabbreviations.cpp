#include "game/shell/conditionabbreviations.h"

#include "game/shell/datascript.h"

namespace ZKT::Nuvra {

void ConditionAbbreviations::LoadConditionAbbreviations()
{
    m_abbreviations.clear();
    const DataScript config("level/stages/conditions_config.lua");
    for (const TLuaTable& pair : config.GetTable("hidden_objects_paths").Tables()) {
        m_abbreviations.push_back({pair.GetStringAt(1), pair.GetStringAt(2)});
    }
}

TString ConditionAbbreviations::ShortenConditionName(const TString& name) const
{
    TString shortened = name;
    for (const auto& [text, replacement] : m_abbreviations) {
        shortened.Replace(text, replacement);
        if (shortened.Length() < name.Length()) {
            break;
        }
    }
    return shortened;
}

} // namespace ZKT::Nuvra
