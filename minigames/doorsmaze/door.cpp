#include "minigames/doorsmaze/door.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/doorsmaze/map.h"
#include "minigames/doorsmaze/piece.h"
#include "minigames/doorsmaze/statemgdoorsmaze.h"

namespace ZKT::DoorsMaze {

namespace {

constexpr float kQuarterTurn = 90;

} // namespace

void Door::Show(bool open)
{
    m_state.open = open;
    MiniGames::SetVisibleIfPresent(m_openPicture, open);
    MiniGames::SetVisibleIfPresent(m_closedPicture, !open);
}

void Door::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_openPicture = MiniGames::RequireChild(this, "doorOpenContainer");
    m_closedPicture = MiniGames::RequireChild(this, "doorClosedContainer");
    Show(style.GetInt("doorState", 1) != 0);
    m_state.corner = style.GetInt("cornerEnumeration");
    SetRotation(static_cast<float>(m_state.corner) * kQuarterTurn);

    auto* const game = MiniGames::RequireOwner<StateMGDoorsMaze>(*this);
    Map* const board = game ? game->GetBoard() : nullptr;
    const MiniGames::Cell cell = MiniGames::ReadPieceCell(style);
    if (board && !board->PlaceDoor(*this, cell)) {
        MiniGames::ReportLevelFault(
            *this, TString::Format("it cannot stand at row %d, column %d", cell.row, cell.column));
    }
}

} // namespace ZKT::DoorsMaze
