#pragma once

#include "minigames/common/grid.h"

#include <vector>

namespace TF50 {
class TRandom;
}

namespace ZKT::SlidePuzzleMG {

/// The rules of the sliding puzzle: a square of slots, each holding one tile, and one tile that is the gap.
/// Slots and tiles are numbered row by row from 0. Tile n belongs in slot n, and the last tile is the gap,
/// which starts in the bottom-right corner.
class SlideBoard {
public:
    static constexpr int kMinSide = 2;
    /// The largest square that a board may have.
    static constexpr int kMaxSide = 256;
    static_assert(kMaxSide * kMaxSide == MiniGames::GridSize::kMaxCells);

    SlideBoard() = default;
    /// A solved board. Call `IsSideAllowed` first: this one raises or lowers the side into the range.
    explicit SlideBoard(int side);

    static bool IsSideAllowed(int side) { return side >= kMinSide && side <= kMaxSide; }

    int GetSide() const { return m_size.Rows(); }
    int GetCount() const { return m_size.Count(); }
    int GetGap() const { return GetCount() - 1; }
    int TileAt(int slot) const;
    int SlotOf(int tile) const;
    MiniGames::Cell CellOf(int slot) const;

    /// Whether the tile stands beside the gap in its row or its column.
    bool CanSlide(int tile) const;
    /// Moves the tile into the gap, unless it may not; answers whether it did.
    bool Slide(int tile);
    bool IsSolved() const;

    /// Slides random tiles from the present arrangement, `difficultyLevel` - 1 of them and at least one,
    /// never straight back. When that ends solved it starts over from there, and when that does too, with one
    /// slide more each time.
    void Shuffle(TF50::TRandom& random, int difficultyLevel);

private:
    /// The tiles beside the gap, above, below, left and right of it in that order.
    std::vector<int> TilesBesideGap() const;
    void SlideTiles(TF50::TRandom& random, int slides);

    MiniGames::GridSize m_size;
    std::vector<int> m_tileAt; // by slot
    std::vector<int> m_slotOf; // by tile
};

} // namespace ZKT::SlidePuzzleMG
