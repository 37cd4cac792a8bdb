#pragma once

#include "game/scenes/minigame/hintminigame.h"
#include "minigames/matchpairs/matchpairscontroller.h"

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

/// Matching pairs: the player turns two cards at a time to find the pairs of a deal before the time is up.
/// The configuration file of "luaConfigFile" tunes it and names the pictures. Without a status bar there is
/// no time limit. When the time is up, a dialog asks whether to play on or to leave.
class MGMatchPairs : public HintMiniGame {
    TF50_CLASS(MGMatchPairs, HintMiniGame);

public:
    using HintMiniGame::Update;

    MGMatchPairs();

    const MatchPairsController& GetController() const { return m_controller; }

    bool IsSolved() const override { return m_controller.IsTableCleared(); }
    /// The hourglass ran out, and the player has not yet had the cards dealt again.
    bool IsTimeUp() const override { return m_phase == kPhaseTimeUp && !IsSolved(); }

    /// The round's win test may run: no dialog is about to open.
    bool IsPlayPhaseRunning() const { return m_phase == kPhasePlaying; }
    /// Ends the game, after a cleared table or when the player leaves once the time is up.
    void OnTableCleared();
    void OnTimeUp();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    void Pause(Object& owner) override;
    void Resume(Object& owner) override;

protected:
    bool OnBoardPress(const TPoint& point) override;
    void OnFirstUpdate() override;

private:
    static constexpr int kPhasePlaying = 0;
    static constexpr int kPhaseTimeUp = 2;

    void ResetDialogTable() const;

    MatchPairsController m_controller;
    bool m_resumePending = false;
    bool m_clockHeldByCover = false;
};

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
