#include "game/scenes/availablehints.h"

#include "adventure/conditions.h"
#include "core/script/luatable.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra {

void AvailableHints::Read(const TLuaTable& table)
{
    for (const auto& [key, value] : table.Pairs()) {
        if (value.IsString()) {
            m_goals.push_back({value.ToString(), key.ToString() == "erasable"});
        }
    }
}

bool AvailableHints::Any() const
{
    NuvraGame& game = *NuvraGame::Instance();
    const auto isReached = [&](const Goal& goal) {
        return game.GetCondition(goal.condition) ||
               (goal.erasable && game.GetCondition(FreeNavigationLibrary::ErasedCondition(goal.condition)));
    };
    return m_goals.empty() || !std::ranges::all_of(m_goals, isReached);
}

} // namespace ZKT::Nuvra
