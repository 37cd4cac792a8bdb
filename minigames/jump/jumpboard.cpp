#include "minigames/jump/jumpboard.h"

#include <algorithm>

namespace ZKT::Jump {

using MiniGames::Cell;

namespace {

/// Nothing for a value that names no direction.
std::optional<Cell> StepOf(int direction)
{
    const Cell step = MiniGames::StepOf(static_cast<MiniGames::Direction>(direction));
    return step == Cell{} ? std::nullopt : std::optional(step);
}

bool IsReverse(int direction, int last)
{
    const auto step = StepOf(direction);
    const auto lastStep = StepOf(last);
    return step && lastStep && *step + *lastStep == Cell{};
}

} // namespace

int JumpBoard::CountTiles() const
{
    const auto cells = m_cells.Cells();
    return static_cast<int>(
        std::ranges::count_if(cells, [this](Cell cell) { return TypeAt(cell) == kTile; }));
}

bool JumpBoard::Place(Cell cell, int pieceType)
{
    const int type = TypeAt(cell);
    if (type != kTile && type != kPad) {
        return false;
    }
    m_cells.Set(cell, pieceType);
    if (pieceType == kPlayer) {
        m_player = cell;
        m_playerOnPad = type == kPad;
    }
    return true;
}

std::optional<Cell> JumpBoard::FindLanding(int direction) const
{
    const auto step = StepOf(direction);
    if (!m_player || !step) {
        return std::nullopt;
    }
    Cell at = *m_player + *step;
    while (m_cells.Contains(at) && TypeAt(at) == kHole) {
        at = at + *step;
    }
    return m_cells.Contains(at) ? std::optional(at) : std::nullopt;
}

JumpMove JumpBoard::Move(int direction)
{
    JumpMove move;
    if (IsReverse(direction, m_lastDirection)) {
        return move;
    }
    m_lastDirection = direction;
    const auto landing = FindLanding(direction);
    if (!landing) {
        move.outcome = JumpMove::Outcome::NoLanding;
        return move;
    }
    move.left = m_player;
    move.landing = landing;
    m_cells.Set(*m_player, m_playerOnPad ? kPad : kHole);
    // A blocked piece stays where it is, and the next move carries it on from there.
    const Cell from = *m_player;
    move.outcome = Place(*landing, kPlayer) ? JumpMove::Outcome::Landed : JumpMove::Outcome::Blocked;
    if (move.outcome == JumpMove::Outcome::Blocked) {
        m_player = from;
    }
    return move;
}

} // namespace ZKT::Jump
