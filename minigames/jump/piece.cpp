#include "minigames/jump/piece.h"

#include "core/script/windowstyle.h"
#include "minigames/common/grid.h"
#include "minigames/common/lookup.h"
#include "minigames/jump/map.h"
#include "minigames/jump/statemgjump.h"

namespace ZKT::Jump {

void Piece::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    const MiniGames::Cell cell = MiniGames::ReadPieceCell(style);
    m_pieceType = style.GetInt("pieceType", kDefaultType);
    auto* const game = MiniGames::RequireOwner<StateMGJump>(*this);
    Map* const map = game ? game->GetMap() : nullptr;
    if (!map) {
        if (game) {
            MiniGames::ReportLevelFault(*this, "there is no map to put it on");
        }
        return;
    }
    if (!map->Place(*this, cell, m_pieceType)) {
        MiniGames::ReportLevelFault(
            *this, TString::Format("it cannot stand on row %d, column %d", cell.row, cell.column));
        return;
    }
    game->AddPiece(*this);
}

} // namespace ZKT::Jump
