#include "minigames/jigsaw/jigsawrules.h"

#include "minigames/common/chance.h"

#include <algorithm>
#include <cmath>

namespace ZKT::Puzzles {

namespace {

constexpr float kTolerance = 10;
constexpr float kTurnShare = 0.1f;
constexpr float kSmallestTurn = 0.001f;

} // namespace

Orientation::Orientation(int count, int index) : m_count(std::max(count, 1)), m_index(index % m_count)
{
    if (m_index < 0) {
        m_index += m_count;
    }
}

std::optional<float> TurnStep(float current, float goal)
{
    if (current < 0) {
        current += kFullTurn;
    }
    if (current > goal) {
        goal += kFullTurn;
    }
    const float step = (goal - current) * kTurnShare;
    if (std::abs(step) < kSmallestTurn) {
        return std::nullopt;
    }
    return step;
}

bool IsAtPlace(const Orientation& orientation, TVec2 position, TVec2 target)
{
    return orientation.IsUpright() && std::abs(position.x - target.x) < kTolerance &&
           std::abs(position.y - target.y) < kTolerance;
}

PuzzlePieceSorterGrid::PuzzlePieceSorterGrid(const TRect& area, TPoint window)
    : m_area(area), m_width(area.Width() != 0 ? area.Width() : window.x),
      m_height(area.Height() != 0 ? area.Height() : window.y)
{
}

std::vector<PuzzlePieceSorterGrid::Row> PuzzlePieceSorterGrid::Deal(std::span<const TPoint> sizes,
                                                                    TRandom& random) const
{
    std::vector<size_t> undealt(sizes.size());
    for (size_t index = 0; index < undealt.size(); ++index) {
        undealt[index] = index;
    }
    std::vector<Row> rows;
    while (!undealt.empty()) {
        // The last of the undealt pieces is only dealt when it is the only one left.
        const size_t choices = undealt.size() - 1;
        const size_t chosen = choices == 0 ? 0 : MiniGames::RandomIndex(random, choices);
        const auto taken = undealt.begin() + static_cast<std::ptrdiff_t>(chosen);
        const size_t piece = *taken;
        undealt.erase(taken);

        const TPoint size = sizes[piece];
        if (rows.empty() || size.x + rows.back().used >= m_width) {
            rows.emplace_back();
        }
        Row& row = rows.back();
        row.pieces.push_back(piece);
        row.used += size.x;
        row.height = std::max(row.height, size.y);
    }
    return rows;
}

void PuzzlePieceSorterGrid::Balance(std::vector<Row>& rows, std::span<const TPoint> sizes, int width)
{
    for (size_t later = rows.size(); later-- > 1;) {
        Row& earlier = rows[later - 1];
        Row& row = rows[later];
        const int earlierFree = width - earlier.used;
        const int laterFree = width - row.used;
        if (row.pieces.size() < 2 || earlierFree <= laterFree) {
            continue;
        }
        const TPoint moved = sizes[row.pieces.front()];
        if (earlierFree - moved.x > laterFree) {
            // The totals move with the piece, so that the rows are spread by what they now hold.
            earlier.pieces.push_back(row.pieces.front());
            earlier.used += moved.x;
            earlier.height = std::max(earlier.height, moved.y);
            row.pieces.erase(row.pieces.begin());
            row.used -= moved.x;
        }
    }
}

std::vector<TVec2> PuzzlePieceSorterGrid::Sort(std::span<const TPoint> sizes, TRandom& random) const
{
    std::vector<Row> rows = Deal(sizes, random);
    Balance(rows, sizes, m_width);

    std::vector<TVec2> centres(sizes.size());
    int y = m_area.top;
    for (const Row& row : rows) {
        const int gaps = static_cast<int>(row.pieces.size()) - 1;
        const int spacing = gaps > 0 ? (m_width - row.used) / gaps : 0;
        int x = m_area.left;
        for (const size_t piece : row.pieces) {
            const TPoint size = sizes[piece];
            centres[piece] = {static_cast<float>(x) + static_cast<float>(size.x) / 2,
                              static_cast<float>(y) + static_cast<float>(size.y) / 2};
            x += size.x + spacing;
        }
        y = y + row.height < m_height ? y + row.height : m_area.top;
    }
    return centres;
}

} // namespace ZKT::Puzzles
