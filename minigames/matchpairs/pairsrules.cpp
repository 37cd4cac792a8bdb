#include "minigames/matchpairs/pairsrules.h"

#include "core/foundation/random.h"
#include "minigames/common/chance.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

using TF50::TString;
using TF50::TVec2;

namespace {

constexpr int kMinimumSide = 2; // the layout spreads the gaps between the first and the last card
constexpr uint32_t kMinimumRoundMs = 2000;
constexpr int kQuickRounds = 5;
constexpr uint32_t kQuickRoundCutMs = 2000;
constexpr uint32_t kLaterRoundCutMs = 1000;

} // namespace

TString FindDealProblem(const TableShape& shape, size_t pictureCount)
{
    if (shape.columns < kMinimumSide || shape.rows < kMinimumSide) {
        return TString::Format("a table of %d columns and %d rows is too small", shape.columns, shape.rows);
    }
    if (shape.columns * shape.rows % 2 != 0) {
        return TString::Format("%d cards cannot be laid in pairs", shape.columns * shape.rows);
    }
    if (pictureCount < static_cast<size_t>(shape.Pairs())) {
        return TString::Format("%d pairs need as many pictures, not %d", shape.Pairs(),
                               static_cast<int>(pictureCount));
    }
    return {};
}

std::vector<CardSpec> DealPairs(const TableShape& shape, const std::vector<TString>& pictures,
                                TF50::TRandom& random)
{
    std::vector<size_t> unused(pictures.size());
    std::iota(unused.begin(), unused.end(), size_t{0});
    std::vector<CardSpec> cards;
    for (int pairId = 0; pairId < shape.Pairs() && !unused.empty(); ++pairId) {
        const TString& picture = pictures[MiniGames::TakeRandom(random, unused)];
        cards.push_back({pairId, picture});
        cards.push_back({pairId, picture});
    }
    MiniGames::Shuffle(random, cards);
    return cards;
}

std::vector<TVec2> LayOutTable(const TableShape& shape, TVec2 cardSize, TVec2 screenSize)
{
    if (shape.columns < kMinimumSide || shape.rows < kMinimumSide) {
        return {};
    }
    const int width = static_cast<int>(cardSize.x);
    const int height = static_cast<int>(cardSize.y);
    const int gapX =
        (static_cast<int>(screenSize.x) - shape.columns * width - shape.borderRight - shape.borderLeft) /
        (shape.columns - 1);
    const int gapY =
        (static_cast<int>(screenSize.y) - shape.rows * height - shape.borderBottom - shape.borderTop) /
        (shape.rows - 1);
    const TVec2 first{std::floor(cardSize.x * 0.5f + static_cast<float>(shape.borderLeft)),
                      std::floor(cardSize.y * 0.5f + static_cast<float>(shape.borderTop))};

    std::vector<TVec2> places;
    for (int column = 0; column < shape.columns; ++column) {
        for (int row = 0; row < shape.rows; ++row) {
            places.push_back(first + TVec2{static_cast<float>(column * (width + gapX)),
                                           static_cast<float>(row * (height + gapY))});
        }
    }
    return places;
}

uint32_t RoundTimeMs(uint32_t firstRoundMs, int roundsWon)
{
    const auto won = static_cast<uint32_t>(std::max(roundsWon, 0));
    const uint32_t cut = std::min(won, uint32_t{kQuickRounds}) * kQuickRoundCutMs +
                         (won > kQuickRounds ? won - kQuickRounds : 0) * kLaterRoundCutMs;
    return firstRoundMs > cut + kMinimumRoundMs ? firstRoundMs - cut : kMinimumRoundMs;
}

PairsTurn::Result PairsTurn::Turn(int card, int pairId)
{
    if (IsFound(pairId) || m_second) {
        return Result::Refused;
    }
    if (!m_first) {
        m_first = Turned{card, pairId};
        return Result::FirstTurned;
    }
    if (m_first->card == card) {
        return Result::Refused;
    }
    if (m_first->pairId == pairId) {
        m_first.reset();
        m_found.push_back(pairId);
        return Result::PairFound;
    }
    m_second = Turned{card, pairId};
    return Result::WrongPair;
}

std::vector<int> PairsTurn::TurnBack()
{
    std::vector<int> cards;
    for (auto* const turned : {&m_first, &m_second}) {
        if (*turned) {
            cards.push_back((*turned)->card);
            turned->reset();
        }
    }
    return cards;
}

bool PairsTurn::IsFound(int pairId) const
{
    return std::ranges::find(m_found, pairId) != m_found.end();
}

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
