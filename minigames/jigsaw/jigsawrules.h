#pragma once

#include "core/foundation/rect.h"
#include "framework/object.h"

#include <optional>
#include <span>
#include <vector>

namespace TF50 {
class TRandom;
}

// The rules of the jigsaw: how a piece faces and turns, when it has found its place, and how the loose pieces
// are dealt out over the sorting area.

namespace ZKT::Puzzles {

inline constexpr float kFullTurn = 6.2831854820251465f;

/// Which way a piece faces, out of a number of turns that make a full circle; 0 is the right way.
class Orientation {
public:
    /// A count below 1 counts as 1. The index is taken modulo the count.
    explicit Orientation(int count = 4, int index = 0);

    int GetIndex() const { return m_index; }
    int GetCount() const { return m_count; }
    bool IsUpright() const { return m_index == 0; }
    /// One turn, in radians.
    float GetStep() const { return kFullTurn / static_cast<float>(m_count); }
    /// In radians, from 0 up to a full turn.
    float GetAngle() const { return GetStep() * static_cast<float>(m_index); }
    /// On by one, and from the last back to the right way.
    void Turn() { m_index = (m_index + 1) % m_count; }

private:
    int m_count;
    int m_index;
};

/// What a piece that stands at `current` turns by in one frame toward `goal`, both in radians: a tenth of the
/// rest of the way, always toward growing angles. Nothing once that would be too small to see.
std::optional<float> TurnStep(float current, float goal);

/// A piece snaps into place when it faces the right way and lies closer than the tolerance in both axes.
bool IsAtPlace(const Orientation& orientation, TVec2 position, TVec2 target);

/// Deals the loose pieces in a random order into rows that fill an area from the top left, and spreads each
/// row over the area's width. Rows that would pass the area's bottom start again at its top.
class PuzzlePieceSorterGrid {
public:
    /// An area without a width or a height takes that of the window instead.
    PuzzlePieceSorterGrid(const TRect& area, TPoint window);

    /// Where the middle of each piece goes, for pieces of these sizes in that order.
    std::vector<TVec2> Sort(std::span<const TPoint> sizes, TRandom& random) const;

private:
    struct Row {
        std::vector<size_t> pieces;
        int used = 0;
        int height = 0;
    };

    std::vector<Row> Deal(std::span<const TPoint> sizes, TRandom& random) const;
    static void Balance(std::vector<Row>& rows, std::span<const TPoint> sizes, int width);

    TRect m_area;
    int m_width;
    int m_height;
};

} // namespace ZKT::Puzzles
