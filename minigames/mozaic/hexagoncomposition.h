#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Mozaic {

class Hexagon;

/// A grid of hexagons, the board's or a tile's. Its "setUp" names each cell's type row by row, "x" for an
/// empty cell; the entry "_<type>" holds that type's six sides. Odd columns are half a column apart, so a row
/// of hexagons takes every other column.
class HexagonComposition : public Core::DisplayObjectContainer {
    TF50_CLASS(HexagonComposition, DisplayObjectContainer);

public:
    /// In "setUp" order.
    std::vector<Hexagon*> GetHexagons() const;
    /// Half of "xOffsetPosition": the distance between two columns.
    uint32_t GetHalfColumnOffset() const { return m_halfColumnOffset; }

    void PostChildrenInit(const TWindowStyle& style) override;

private:
    void SetUp(const TWindowStyle& style);
    void ReadSideValues(const TWindowStyle& style);

    std::vector<Core::ObjectRef<Hexagon>> m_hexagons;
    uint32_t m_halfColumnOffset = 0;
    int32_t m_rowOffset = 0;
    uint16_t m_rows = 0;
    uint16_t m_columns = 0;
};

} // namespace ZKT::Mozaic
