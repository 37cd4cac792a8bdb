#pragma once

#include "core/foundation/vec.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The rules of the hexagon mosaic: which tile fits on which part of the board, and what laying it takes away.

namespace ZKT::Mozaic {

/// The value of one of a hexagon's six sides: absent, white, or a colour.
enum SideValue : int32_t {
    kNoSide = -1,
    kWhite = 0,
    kYellow = 1,
    kBlue = 2,
    kRed = 3,
    kGreen = 4,
};

/// The fit's colour while no white side has decided it.
inline constexpr int32_t kNoColour = -1;

/// A hexagon's sides, counted clockwise. A list that is short of six is made up with absent sides.
class HexSides {
public:
    static constexpr int kCount = 6;

    HexSides() { m_values.fill(kNoSide); }
    explicit HexSides(std::span<const int32_t> values);

    int32_t operator[](int side) const { return m_values[side]; }
    bool operator==(const HexSides&) const = default;

    /// Every side takes the value of the next one; the last takes the first's.
    HexSides Rotated() const;
    /// Whether both hexagons have that side.
    bool Overlaps(const HexSides& other, int side) const;
    /// The sides that lie under the other's are gone.
    HexSides ConsumedBy(const HexSides& over) const;
    bool IsEmpty() const;

private:
    std::array<int32_t, kCount> m_values;
};

/// Whether a tile's hexagon may lie on a board's: where either is white, the other must show the fit's one
/// colour. `colour` comes in as the fit's colour so far, and leaves as the colour that this pair settled on.
bool Fits(const HexSides& tile, const HexSides& board, int32_t& colour);

/// A hexagon of the board or of a tile, where it stands on the stage.
struct FitCell {
    TF50::TVec2 position;
    HexSides sides;
    /// For a tile's: whether laying the tile puts this hexagon's board hexagon under the tile's origin.
    bool anchor = false;
};

/// A tile's hexagon on a board's.
struct Match {
    size_t board;
    size_t tile;

    bool operator==(const Match&) const = default;
};

struct Fit {
    /// Empty when the tile does not fit.
    std::vector<Match> matches;
    /// Where the tile's origin goes on the stage.
    std::optional<TF50::TVec2> snap;
};

/// Where a carried tile fits. The board hexagons that it is tried on are `near`, in the board's order; a
/// later fit replaces an earlier one, and a later failed attempt clears it.
Fit FindFit(std::span<const FitCell> board, std::span<const FitCell> tile, std::span<const size_t> near);

} // namespace ZKT::Mozaic
