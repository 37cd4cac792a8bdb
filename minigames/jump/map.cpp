#include "minigames/jump/map.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/jump/mapposition.h"
#include "minigames/jump/piece.h"
#include "minigames/jump/statemgjump.h"

namespace ZKT::Jump {

using namespace MiniGames;

Map::Map() = default;
Map::~Map() = default;

bool Map::Place(Piece& piece, Cell cell, int pieceType)
{
    if (!m_board.Place(cell, pieceType)) {
        return false;
    }
    piece.SetPosition(m_layout.PositionOf(cell));
    if (pieceType == kPlayer) {
        m_player = piece;
    }
    return true;
}

JumpMove Map::Move(int direction)
{
    const JumpMove move = m_board.Move(direction);
    if (move.left) {
        SetVisibleIfPresent(CellAt(*move.left), false);
    }
    if (move.outcome == JumpMove::Outcome::Landed && m_player) {
        m_player->SetPosition(m_layout.PositionOf(*move.landing));
    }
    return move;
}

void Map::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    const GridSize size = ReadGridSize(style, *this);
    m_layout = ReadGridLayout(style);
    m_board = JumpBoard(ReadGridMap(style, size));
    m_cells = Grid<Core::ObjectRef<MapPosition>>(m_board.GetSize());
    Core::DisplayObjectContainer* const parent = GetParent();
    for (const Cell cell : m_board.GetSize().Cells()) {
        if (!parent) {
            break;
        }
        auto& made = parent->EmplaceChild<MapPosition>(m_board.TypeAt(cell), cell);
        made.SetPosition(m_layout.PositionOf(cell));
        made.BuildPictures();
        m_cells.Set(cell, made);
    }
    if (auto* const game = RequireOwner<StateMGJump>(*this)) {
        game->SetMap(*this);
    }
}

MapPosition* Map::CellAt(Cell cell) const
{
    const auto* const found = m_cells.Find(cell);
    return found ? found->Get() : nullptr;
}

} // namespace ZKT::Jump
