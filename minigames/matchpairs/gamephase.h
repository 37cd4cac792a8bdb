#pragma once

#include "core/foundation/rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

class Card;
class MatchPairsController;

/// A part of a round of matching pairs. The current one gets the updates and the clicks.
class GamePhase {
public:
    explicit GamePhase(MatchPairsController& controller) : m_controller(controller) {}
    virtual ~GamePhase() = default;

    virtual void Enter() {}
    virtual void Update() {}
    /// The point is in the board's coordinates. True when the click is taken.
    virtual bool OnMouseDown(const TF50::TPoint&) { return false; }

protected:
    MatchPairsController& m_controller;
};

/// Lays a new deal on the table, one card after another.
class GamePhasePrepare : public GamePhase {
public:
    explicit GamePhasePrepare(MatchPairsController& controller);
    ~GamePhasePrepare() override;

    void Enter() override;
    void Update() override;

private:
    std::vector<std::unique_ptr<Card>> m_toDeal; // the last is dealt first
    uint32_t m_lastDeal = 0;
    uint32_t m_nextDeal = 0;
};

/// Shows every card for a while; then play begins.
class GamePhaseMemorize : public GamePhase {
public:
    using GamePhase::GamePhase;

    void Enter() override;
};

/// Takes the player's cards, and tests once a second of the round's time whether the table is cleared.
class GamePhasePlay : public GamePhase {
public:
    using GamePhase::GamePhase;

    void Enter() override;
    void Update() override;
    bool OnMouseDown(const TF50::TPoint& point) override;

private:
    int64_t m_lastCheck = 0;
};

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
