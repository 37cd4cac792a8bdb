#pragma once

#include "minigames/mozaic/hexagoncomposition.h"
#include "minigames/mozaic/hexsides.h"

#include <optional>
#include <vector>

namespace ZKT::Mozaic {

class Hexagon;
class Piece;

/// The board of the hexagon mosaic. While a tile is carried it shows in white the sides that the tile would
/// cover, and it takes away those that a laid tile covers. Scripts know it as "MozaicMap".
class Map : public HexagonComposition {
    TF50_CLASS(Map, HexagonComposition);

public:
    /// Where the tile would be laid, on the stage; nothing when it does not fit where it is.
    std::optional<TVec2> FindFit(const Piece& piece);
    /// The highlighted sides are gone.
    void Commit();
    void ClearHighlights();
    /// The board's hexagons that the carried tile would cover.
    std::vector<Hexagon*> GetHighlighted() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Its hexagons stand still.
    void Update() override {}

private:
    const std::vector<FitCell>& GetCells();

    float m_minimumDistance = 0;
    std::vector<Core::ObjectRef<Hexagon>> m_highlighted;
    std::vector<FitCell> m_cells; // the hexagons' places, which do not change, and their sides
};

} // namespace ZKT::Mozaic
