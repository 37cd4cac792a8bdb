#pragma once

#include "core/script/binding.h"
#include "game/shell/scores.h"

namespace ZKT::Nuvra {

class NuvraGame;
class SympathyBarManager;

/// The functions and constants through which scripts reach the game object. They last as long as this does.
class GameScriptFunctions {
public:
    explicit GameScriptFunctions(NuvraGame& game);

private:
    void BindProgress();
    void BindScores();
    void BindScenes();
    void BindSympathyBars();
    void BindSystem();
    void ShowSympathyBarByCharacter(const TString& name, bool advance) const;
    SympathyBarManager* FindSympathyManager() const;
    TLuaTable GetAssetPosition(const TString& assetName) const;
    float GetHitRatio() const;

    NuvraGame& m_game;
    RankingTable m_ranking;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Nuvra
