#include "minigames/turns/tiltboard.h"

namespace ZKT::Turns {

using MiniGames::Cell;

namespace {

Direction Turned(Direction gravity, int kind)
{
    // A turn of the board to the left sends what lay below to its left, and so on around.
    constexpr Direction kAfterLeft[] = {Direction::Right, Direction::Left, Direction::Up, Direction::Down};
    constexpr Direction kAfterRight[] = {Direction::Left, Direction::Right, Direction::Down, Direction::Up};
    const auto index = static_cast<size_t>(gravity);
    switch (kind) {
    case kTurnLeft:
        return kAfterLeft[index];
    case kTurnRight:
        return kAfterRight[index];
    default:
        return gravity;
    }
}

} // namespace

std::optional<size_t> TiltBoard::AddPiece(int type, Cell cell)
{
    TiltPiece piece{type, {}, false};
    if (!Place(piece, cell)) {
        return std::nullopt;
    }
    m_pieces.push_back(piece);
    return m_pieces.size() - 1;
}

std::vector<TiltBoard::Slide> TiltBoard::Tilt(int kind)
{
    m_gravity = Turned(m_gravity, kind);
    std::vector<Slide> slides;
    // Once for each piece, so that a piece that rests on another falls on once that one has gone.
    for (size_t walk = 0; walk < m_pieces.size(); ++walk) {
        for (size_t index = 0; index < m_pieces.size(); ++index) {
            TiltPiece& piece = m_pieces[index];
            if (piece.onGoal) {
                continue;
            }
            if (const auto end = SlideEnd(piece)) {
                slides.push_back({index, *end});
                Place(piece, *end);
            }
        }
    }
    return slides;
}

/// Nothing when the piece does not move.
std::optional<Cell> TiltBoard::SlideEnd(const TiltPiece& piece) const
{
    const Cell step = MiniGames::StepOf(m_gravity);
    Cell last = piece.cell;
    for (Cell next = last + step; m_cells.Contains(next); next = next + step) {
        const int value = ValueAt(next);
        if (value == kWall || value == kBlocking) {
            break;
        }
        last = next;
        if (value == kGoal) {
            break;
        }
    }
    return last == piece.cell ? std::nullopt : std::optional(last);
}

bool TiltBoard::Place(TiltPiece& piece, Cell cell)
{
    const int value = m_cells.ValueOr(cell, kWall);
    if (value != kFree && value != kGoal) {
        return false;
    }
    if (m_cells.Contains(piece.cell)) {
        m_cells.Set(piece.cell, piece.onGoal ? kGoal : kFree);
    }
    piece.onGoal = value == kGoal;
    if (!piece.onGoal) {
        m_cells.Set(cell, piece.type);
        piece.cell = cell;
    }
    return true;
}

} // namespace ZKT::Turns
