#include "minigames/turns/piece.h"

#include "core/script/windowstyle.h"
#include "minigames/common/glide.h"
#include "minigames/common/lookup.h"
#include "minigames/turns/map.h"
#include "minigames/turns/statemgturns.h"

namespace ZKT::Turns {

Piece::Piece() : m_mover(this) {}

void Piece::MoveTo(TVec2 target)
{
    m_mover.SetSpeed(m_speed);
    m_mover.SetDirection((target - GetPosition()).Normalized());
    m_target = target;
}

void Piece::Stop()
{
    m_mover.SetSpeed(0);
    m_mover.SetDirection({});
    m_target.reset();
}

void Piece::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_type = style.GetInt("pieceType", kDefaultType);
    m_speed = style.GetFloat("speed");
    auto* const game = MiniGames::RequireOwner<StateMGTurns>(*this);
    Map* const board = game ? game->GetBoard() : nullptr;
    const MiniGames::Cell cell = MiniGames::ReadPieceCell(style);
    if (board && !board->PlacePiece(*this, cell)) {
        MiniGames::ReportLevelFault(
            *this, TString::Format("it cannot stand at row %d, column %d", cell.row, cell.column));
    }
}

void Piece::Update()
{
    DisplayObjectContainer::Update();
    const TVec2 before = GetPosition();
    const float step = m_mover.Update();
    if (!m_target || step <= 0) {
        return;
    }
    // A piece without speed arrives at once, one that passes its target is put back on it.
    const TVec2 after = GetPosition();
    const bool stands = Distance(after, *m_target) >= Distance(before, *m_target);
    if (stands || MiniGames::HasArrived(before, after, *m_target, 0)) {
        Arrive();
    }
}

void Piece::Arrive()
{
    SetPosition(*m_target);
    Stop();
    if (!m_onGoal) {
        return;
    }
    SetVisible(false);
    if (auto* const game = MiniGames::RequireOwner<StateMGTurns>(*this)) {
        game->OnPieceHome();
    }
}

} // namespace ZKT::Turns
