#include "minigames/doorsmaze/piece.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/doorsmaze/map.h"
#include "minigames/doorsmaze/statemgdoorsmaze.h"

namespace ZKT::DoorsMaze {

void Piece::FaceDirection(Direction direction)
{
    if (!m_picture) {
        return;
    }
    switch (direction) {
    case Direction::Up:
        m_picture->SetRotation(90);
        break;
    case Direction::Down:
        m_picture->SetRotation(-90);
        break;
    case Direction::Left:
        m_picture->SetRotation(0);
        break;
    case Direction::Right:
        m_picture->SetRotation(180);
        break;
    }
}

void Piece::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_type = style.GetInt("pieceType", kDefaultType);
    m_picture = MiniGames::RequireChild(this, "piece_texture");
    auto* const game = MiniGames::RequireOwner<StateMGDoorsMaze>(*this);
    if (!game) {
        return;
    }
    game->AddPiece(*this);
    Map* const board = game->GetBoard();
    const MiniGames::Cell cell = MiniGames::ReadPieceCell(style);
    if (!board || !board->PlacePiece(*this, cell)) {
        MiniGames::ReportLevelFault(
            *this, TString::Format("it cannot stand at row %d, column %d", cell.row, cell.column));
    }
}

} // namespace ZKT::DoorsMaze
