#pragma once

#include "core/script/binding.h"
#include "framework/objectref.h"
#include "minigames/matchpairs/gamephase.h"
#include "minigames/matchpairs/matchpairssettings.h"

#include <memory>
#include <vector>

namespace TF50 {
class TTask;
}

namespace ZKT::Core {
class DisplayObjectContainer;
}

namespace ZKT::Nuvra {
class StoneClock;
}

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

class MGMatchPairs;

/// Runs the rounds of matching pairs: it deals, shows, takes the turns, keeps the time limit on a stone
/// clock, and tells its game when the table is cleared or the time is up.
///
/// Its configuration file gets "Settings" and "DefineCard", which expire with it.
class MatchPairsController {
public:
    explicit MatchPairsController(MGMatchPairs& owner);
    ~MatchPairsController();

    /// Runs the configuration file.
    void LoadConfig(const TString& file);
    /// Puts the board into the container, where the cards will lie.
    void AttachBoard(Core::DisplayObjectContainer& container);
    /// Makes the status bar's stone clock, and shows it over the board in the container.
    void CreateClock(Core::DisplayObjectContainer& container);
    /// Takes the clock away, unless another game has taken it over since.
    void RemoveClock();
    /// None without a status bar, or once another game has taken the status bar's clock over.
    StoneClock* GetClock() const;

    /// A new deal, from round 0.
    void StartGame();
    void Update();
    /// The point is in the coordinates of the stage.
    bool OnMouseDown(const TF50::TPoint& point);

    const MatchPairsSettings& GetSettings() const { return m_settings; }
    Core::DisplayObjectContainer* GetCards() const { return m_cards.Get(); }
    int GetRoundsWon() const { return m_roundsWon; }
    bool IsPlaying() const { return m_current == &m_play; }
    /// Every pair of the deal on the table has been found.
    bool IsTableCleared() const;

private:
    friend class GamePhasePrepare;
    friend class GamePhaseMemorize;
    friend class GamePhasePlay;

    friend class MemorizePhaseOver;
    friend class WrongCardPhaseOver;

    void SetPhase(GamePhase* phase);
    /// Empties the table and makes a new, shuffled set of cards; none when the table cannot be dealt.
    std::vector<std::unique_ptr<Card>> NewDeal();
    void ShowForMemory();
    void StartPlay();
    bool Turn(Card& card);
    void EndWrongPair();
    /// True when the table is cleared and the game ends.
    bool CheckSolved();
    void OnTimeUp();
    void ShowAll(bool faceUp);
    Card* CardAt(int index) const;
    /// The time of the deal, by the top window layer.
    uint32_t GetDealTime() const;
    /// The time since the round's clock was started, or by the game's own clock without a stone clock.
    int64_t GetElapsedMs() const;
    template <class Timer>
    void After(uint32_t delayMs);
    void CancelTimers();
    void PlayEffect(Effect effect) const;

    MGMatchPairs& m_owner;
    MatchPairsSettings m_settings;
    std::vector<TString> m_definitions; ///< The pictures that "DefineCard" has named, in order.
    TF50::TScriptBindings m_bindings;

    GamePhasePrepare m_prepare{*this};
    GamePhaseMemorize m_memorize{*this};
    GamePhasePlay m_play{*this};
    GamePhase* m_current =
        nullptr; ///< None while a wrong pair is shown, once the game is won, and without a deal.

    PairsTurn m_turn;
    Core::ObjectRef<Core::DisplayObjectContainer> m_board;
    Core::ObjectRef<Core::DisplayObjectContainer> m_cards;
    Core::ObjectRef<StoneClock> m_clock;
    Core::ObjectRef<Core::DisplayObjectContainer> m_clockHolder; ///< Where this game shows the clock.
    uint32_t m_clockStart = 0;
    std::vector<std::weak_ptr<TF50::TTask>> m_timers;
    int m_roundsWon = 0;
};

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
