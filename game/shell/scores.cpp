#include "game/shell/scores.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/numeric.h"
#include "core/script/script.h"

#include <algorithm>

namespace ZKT::Nuvra {

float HitRatio(int32_t finds, int32_t clicks)
{
    return clicks == 0 ? 1.0f : static_cast<float>(std::min(static_cast<double>(finds) / clicks, 1.0));
}

TString FormatHitAccuracy(float hitRatio)
{
    return TString::Format("%i%%", Truncate(static_cast<double>(hitRatio) * 100.0));
}

TString FormatStageTime(int32_t milliseconds)
{
    const int32_t minutes = milliseconds / 1000 / 60;
    const int32_t seconds = milliseconds / 1000 % 60;
    return TString::Format(seconds < 10 ? "%i : 0%i" : "%i : %i", minutes, seconds);
}

void RankingTable::LoadRankingTable()
{
    const TString fileName = "level/common/ranking_system.lua";
    TScript& script = *GetWindowScript();
    if (FileExists(fileName)) {
        script.RunScript(fileName);
    }
    m_ranks.clear();
    for (const TLuaTable& rank : script.GetGlobals().GetTableOrEmpty("Ranks").Tables()) {
        m_ranks.push_back({rank.GetFloat("limit"), rank.GetString("quality")});
    }
}

TString RankingTable::GetRank(float hitRatio) const
{
    const float accuracy = hitRatio * 100.0f;
    const auto rank = std::ranges::find_if(m_ranks, [&](const Rank& each) { return each.limit > accuracy; });
    return rank == m_ranks.end() ? "#no_rank" : rank->quality;
}

} // namespace ZKT::Nuvra
