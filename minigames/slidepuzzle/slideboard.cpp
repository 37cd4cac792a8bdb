#include "minigames/slidepuzzle/slideboard.h"

#include "minigames/common/chance.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace ZKT::SlidePuzzleMG {

using MiniGames::Cell;

namespace {

constexpr std::array kShuffleSteps{MiniGames::kUp, MiniGames::kDown, MiniGames::kLeft, MiniGames::kRight};

} // namespace

SlideBoard::SlideBoard(int side)
    : m_size(std::clamp(side, kMinSide, kMaxSide), std::clamp(side, kMinSide, kMaxSide))
{
    m_tileAt.resize(GetCount());
    std::iota(m_tileAt.begin(), m_tileAt.end(), 0);
    m_slotOf = m_tileAt;
}

int SlideBoard::TileAt(int slot) const
{
    return slot >= 0 && slot < GetCount() ? m_tileAt[slot] : -1;
}

int SlideBoard::SlotOf(int tile) const
{
    return tile >= 0 && tile < GetCount() ? m_slotOf[tile] : -1;
}

Cell SlideBoard::CellOf(int slot) const
{
    return {slot / GetSide() + 1, slot % GetSide() + 1};
}

bool SlideBoard::CanSlide(int tile) const
{
    if (tile < 0 || tile >= GetGap()) {
        return false;
    }
    const Cell apart = CellOf(SlotOf(tile)) - CellOf(SlotOf(GetGap()));
    return std::abs(apart.row) + std::abs(apart.column) == 1;
}

bool SlideBoard::Slide(int tile)
{
    if (!CanSlide(tile)) {
        return false;
    }
    const int from = m_slotOf[tile];
    const int to = m_slotOf[GetGap()];
    m_tileAt[to] = tile;
    m_tileAt[from] = GetGap();
    m_slotOf[tile] = to;
    m_slotOf[GetGap()] = from;
    return true;
}

bool SlideBoard::IsSolved() const
{
    for (int slot = 0; slot < GetCount(); ++slot) {
        if (m_tileAt[slot] != slot) {
            return false;
        }
    }
    return true;
}

std::vector<int> SlideBoard::TilesBesideGap() const
{
    std::vector<int> tiles;
    const Cell gap = CellOf(SlotOf(GetGap()));
    for (const Cell step : kShuffleSteps) {
        if (const auto slot = m_size.IndexOf(gap + step)) {
            tiles.push_back(m_tileAt[*slot]);
        }
    }
    return tiles;
}

void SlideBoard::SlideTiles(TF50::TRandom& random, int slides)
{
    int previous = -1;
    for (int slide = 0; slide < slides; ++slide) {
        const std::vector<int> candidates = TilesBesideGap();
        int picked = 0;
        do {
            picked = candidates[MiniGames::RandomIndex(random, candidates.size())];
        } while (picked == previous);
        Slide(picked);
        previous = picked;
    }
}

void SlideBoard::Shuffle(TF50::TRandom& random, int difficultyLevel)
{
    if (GetCount() == 0) {
        return;
    }
    // On a small board a walk can come home: on two by two, every twelfth slide does.
    int slides = std::max(difficultyLevel, 2) - 1;
    SlideTiles(random, slides);
    for (bool again = false; IsSolved(); again = true) {
        if (again) {
            ++slides;
        }
        SlideTiles(random, slides);
    }
}

} // namespace ZKT::SlidePuzzleMG
