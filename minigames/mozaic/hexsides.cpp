#include "minigames/mozaic/hexsides.h"

#include <algorithm>
#include <cmath>

namespace ZKT::Mozaic {

using TF50::TVec2;

namespace {

/// How far apart, in pixels, two hexagons may be and still count as being in the same place.
constexpr float kSamePlace = 1;

bool IsAt(TVec2 offset, TVec2 wanted)
{
    return std::abs(offset.x - wanted.x) < kSamePlace && std::abs(offset.y - wanted.y) < kSamePlace;
}

/// One attempt, with the tile's hexagon `first` on the board's `at`. The snap point may change even when it
/// fails, as it may in the middle of a real attempt.
bool TryFitAt(std::span<const FitCell> board, std::span<const FitCell> tile, size_t first, size_t at,
              int32_t colour, Fit& fit)
{
    fit.matches = {{at, first}};
    if (tile[first].anchor) {
        fit.snap = board[at].position;
    }
    for (size_t other = 0; other < tile.size(); ++other) {
        if (other == first) {
            continue;
        }
        const TVec2 offset = tile[other].position - tile[first].position;
        const auto fitsThere = [&](size_t candidate) {
            int32_t candidateColour = colour;
            return candidate != at && IsAt(board[candidate].position - board[at].position, offset) &&
                   Fits(tile[other].sides, board[candidate].sides, candidateColour);
        };
        size_t found = 0;
        while (found < board.size() && !fitsThere(found)) {
            ++found;
        }
        if (found == board.size()) {
            return false;
        }
        if (tile[other].anchor) {
            fit.snap = board[found].position;
        }
        fit.matches.push_back({found, other});
    }
    return true;
}

} // namespace

HexSides::HexSides(std::span<const int32_t> values)
{
    m_values.fill(kNoSide);
    std::copy_n(values.begin(), std::min<size_t>(values.size(), kCount), m_values.begin());
}

HexSides HexSides::Rotated() const
{
    HexSides turned;
    for (int side = 0; side < kCount; ++side) {
        turned.m_values[side] = m_values[(side + 1) % kCount];
    }
    return turned;
}

bool HexSides::Overlaps(const HexSides& other, int side) const
{
    return m_values[side] != kNoSide && other.m_values[side] != kNoSide;
}

HexSides HexSides::ConsumedBy(const HexSides& over) const
{
    HexSides left = *this;
    for (int side = 0; side < kCount; ++side) {
        if (Overlaps(over, side)) {
            left.m_values[side] = kNoSide;
        }
    }
    return left;
}

bool HexSides::IsEmpty() const
{
    return std::ranges::all_of(m_values, [](int32_t value) { return value == kNoSide; });
}

bool Fits(const HexSides& tile, const HexSides& board, int32_t& colour)
{
    for (int side = 0; side < HexSides::kCount; ++side) {
        const int32_t own = board[side];
        const int32_t over = tile[side];
        if (colour == kNoColour) {
            if (own == kWhite) {
                colour = over;
            } else if (over == kWhite) {
                colour = own;
            } else {
                continue;
            }
            if (colour == kNoColour) {
                return false;
            }
        } else if ((own == kWhite && over != colour) || (over == kWhite && own != colour)) {
            return false;
        }
    }
    return true;
}

Fit FindFit(std::span<const FitCell> board, std::span<const FitCell> tile, std::span<const size_t> near)
{
    Fit fit;
    for (const size_t at : near) {
        for (size_t first = 0; first < tile.size(); ++first) {
            int32_t colour = kNoColour;
            if (!Fits(tile[first].sides, board[at].sides, colour)) {
                continue;
            }
            if (TryFitAt(board, tile, first, at, colour, fit)) {
                break;
            }
            fit.matches.clear();
        }
    }
    if (fit.matches.empty()) {
        fit.snap.reset();
    }
    return fit;
}

} // namespace ZKT::Mozaic
