#pragma once

#include "framework/object.h"

#include <cstdint>
#include <vector>

namespace ZKT::Nuvra {

/// The share of the clicks that found something, from 0 to 1. Without clicks nothing was missed.
float HitRatio(int32_t finds, int32_t clicks);
/// "75%". The ratio is a float and the percentage is cut off, so 7 of 10 is "69%".
TString FormatHitAccuracy(float hitRatio);
/// "2 : 05".
TString FormatStageTime(int32_t milliseconds);

/// Names a player's accuracy by the list "Ranks" of "level/common/ranking_system.lua".
class RankingTable {
public:
    void LoadRankingTable();
    /// The quality of the first rank whose limit lies above the percentage.
    TString GetRank(float hitRatio) const;

private:
    struct Rank {
        float limit = 0;
        TString quality;
    };

    std::vector<Rank> m_ranks;
};

} // namespace ZKT::Nuvra
