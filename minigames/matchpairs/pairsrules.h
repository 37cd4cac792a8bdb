#pragma once

#include "core/foundation/tstring.h"
#include "core/foundation/vec.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace TF50 {
class TRandom;
}

// The rules of matching pairs, apart from the cards that show them.

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

/// How many cards lie in how many rows and columns, and the room around them, in pixels.
struct TableShape {
    int columns = 0;
    int rows = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;

    int Pairs() const { return columns * rows / 2; }
};

/// One card of a deal: the number of its pair, and the picture that both cards of the pair show.
struct CardSpec {
    int pairId = 0;
    TF50::TString picture;
};

/// Why such a table cannot be dealt from that many pictures; empty when it can.
TF50::TString FindDealProblem(const TableShape& shape, size_t pictureCount);

/// Two cards for each pair, shuffled. Each pair shows another picture, chosen at random. The table must have
/// passed `FindDealProblem`.
std::vector<CardSpec> DealPairs(const TableShape& shape, const std::vector<TF50::TString>& pictures,
                                TF50::TRandom& random);

/// Where the middles of the cards stand so that they fill the screen within the borders: column by column,
/// each from the top.
std::vector<TF50::TVec2> LayOutTable(const TableShape& shape, TF50::TVec2 cardSize, TF50::TVec2 screenSize);

/// The time limit of a round: two seconds less for each of the first five rounds won, one for each after
/// them, and never under two seconds.
uint32_t RoundTimeMs(uint32_t firstRoundMs, int roundsWon);

/// Which cards of a deal are turned, and which pairs have been found. Cards are known by a number.
class PairsTurn {
public:
    enum class Result {
        Refused,     ///< Nothing changes.
        FirstTurned, ///< The card lies face up, waiting for its partner.
        PairFound,   ///< Both cards stay face up.
        WrongPair,   ///< Both cards lie face up until `TurnBack`.
    };

    Result Turn(int card, int pairId);
    /// Ends a wrong pair, and gives the two cards that are to be turned face down again.
    std::vector<int> TurnBack();
    bool IsShowingWrongPair() const { return m_second.has_value(); }
    bool IsFound(int pairId) const;
    int CountFound() const { return static_cast<int>(m_found.size()); }

private:
    struct Turned {
        int card = 0;
        int pairId = 0;
    };

    std::optional<Turned> m_first;
    std::optional<Turned> m_second;
    std::vector<int> m_found;
};

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
