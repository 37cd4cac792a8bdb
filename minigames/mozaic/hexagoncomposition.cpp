#include "minigames/mozaic/hexagoncomposition.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/mozaic/hexagon.h"

namespace ZKT::Mozaic {

namespace {

constexpr const char* kEmptyCell = "x";

uint16_t ReadCount(const TWindowStyle& style, const TString& key)
{
    return static_cast<uint16_t>(Truncate<int64_t>(style.GetNumber(key)));
}

} // namespace

std::vector<Hexagon*> HexagonComposition::GetHexagons() const
{
    return MiniGames::LiveObjects(m_hexagons);
}

void HexagonComposition::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_rows = ReadCount(style, "rows");
    m_columns = ReadCount(style, "columns");
    m_halfColumnOffset = Truncate<uint32_t>(style.GetNumber("xOffsetPosition")) >> 1;
    m_rowOffset = Truncate<int32_t>(style.GetNumber("yOffsetPosition"));
    SetUp(style);
    ReadSideValues(style);
}

void HexagonComposition::SetUp(const TWindowStyle& style)
{
    const auto cells = style.GetTable("setUp");
    if (!cells || m_columns == 0) {
        return;
    }
    for (uint32_t cell = 0; cell < uint32_t{m_rows} * m_columns; ++cell) {
        const TString type = cells->GetStringAt(static_cast<int>(cell) + 1, kEmptyCell);
        if (type == kEmptyCell) {
            continue;
        }
        const uint32_t row = cell / m_columns;
        const uint32_t column = cell % m_columns;
        auto& hexagon = EmplaceChild<Hexagon>(type);
        hexagon.SetPosition(static_cast<float>(column * m_halfColumnOffset),
                            static_cast<float>(row * static_cast<uint32_t>(m_rowOffset)));
        m_hexagons.emplace_back(hexagon);
    }
}

void HexagonComposition::ReadSideValues(const TWindowStyle& style)
{
    for (Hexagon* const hexagon : GetHexagons()) {
        const auto values = style.GetTable(TString::Format("_%s", hexagon->GetType()));
        if (!values) {
            continue;
        }
        std::vector<int32_t> sides;
        for (int side = 1; side <= 6; ++side) {
            sides.push_back(Truncate<int32_t>(values->GetNumberAt(side)));
        }
        hexagon->SetSides(HexSides(sides));
    }
}

} // namespace ZKT::Mozaic
