#include "minigames/mozaic/map.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/mozaic/hexagon.h"
#include "minigames/mozaic/piece.h"
#include "minigames/mozaic/statemgmozaic.h"

namespace ZKT::Mozaic {

std::optional<TVec2> Map::FindFit(const Piece& piece)
{
    ClearHighlights();
    const std::vector<Hexagon*> hexagons = GetHexagons();
    const std::vector<FitCell>& cells = GetCells();
    if (cells.size() != hexagons.size()) {
        return std::nullopt;
    }
    const TVec2 origin = piece.GetStagePosition();
    std::vector<size_t> near;
    for (size_t index = 0; index < hexagons.size(); ++index) {
        if (hexagons[index]->HitTestObject(piece) &&
            Distance(cells[index].position, origin) < m_minimumDistance) {
            near.push_back(index);
        }
    }
    const std::vector<Hexagon*> tileHexagons = piece.GetHexagons();
    const std::vector<FitCell> tile = piece.GetCells(GetHalfColumnOffset());
    const Fit fit = Mozaic::FindFit(cells, tile, near);
    for (const Match& match : fit.matches) {
        hexagons[match.board]->HighlightOverlap(tile[match.tile].sides);
        m_highlighted.emplace_back(*hexagons[match.board]);
    }
    return fit.snap;
}

void Map::Commit()
{
    for (const auto& hexagon : m_highlighted) {
        if (hexagon) {
            hexagon->Consume();
        }
    }
    ClearHighlights();
    m_cells.clear();
}

void Map::ClearHighlights()
{
    for (const auto& hexagon : m_highlighted) {
        if (hexagon) {
            hexagon->ShowSides();
        }
    }
    m_highlighted.clear();
}

std::vector<Hexagon*> Map::GetHighlighted() const
{
    return MiniGames::LiveObjects(m_highlighted);
}

void Map::PostChildrenInit(const TWindowStyle& style)
{
    HexagonComposition::PostChildrenInit(style);
    m_minimumDistance = style.GetFloat("minimumDistance");
    for (Hexagon* const hexagon : GetHexagons()) {
        hexagon->CreateSides();
        hexagon->ShowSides();
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this)) {
        game->SetBoard(*this);
    }
}

const std::vector<FitCell>& Map::GetCells()
{
    if (m_cells.empty()) {
        for (const Hexagon* const hexagon : GetHexagons()) {
            m_cells.push_back({hexagon->GetStagePosition(), hexagon->GetSides()});
        }
    }
    return m_cells;
}

} // namespace ZKT::Mozaic
