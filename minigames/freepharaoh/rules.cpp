#include "minigames/freepharaoh/rules.h"

#include <cmath>
#include <cstdlib>

namespace ZKT::Nuvra::States::Minigames::FreePharaoh {

namespace {

/// One pitch of the board in that direction.
TVec2 PitchStep(int direction, TVec2 pitch)
{
    switch (direction) {
    case Direction::kEast:
        return {pitch.x, 0};
    case Direction::kWest:
        return {-pitch.x, 0};
    case Direction::kSouth:
        return {0, pitch.y};
    default:
        return {0, -pitch.y};
    }
}

} // namespace

int CellNumber(const Nodes& cell)
{
    return cell.GetName().ToInt();
}

bool IsCellOccupied(std::span<Piece* const> placed, const Nodes& cell, const Piece* except)
{
    for (const Piece* const piece : placed) {
        if (piece != except && piece->Covers(cell)) {
            return true;
        }
    }
    return false;
}

bool CanPieceMove(const Piece& piece, int direction, std::span<Piece* const> placed, const Exit& exit,
                  bool& escaping, std::vector<Nodes*>* cells)
{
    if (cells) {
        cells->clear();
    }
    for (const Nodes* const cell : piece.GetCells()) {
        Nodes* const next = cell->GetNeighbour(direction);
        if (next) {
            if (IsCellOccupied(placed, *next, &piece)) {
                return false;
            }
            if (cells) {
                cells->push_back(next);
            }
            continue;
        }
        if (piece.IsPharaoh() && direction == exit.direction && CellNumber(*cell) == exit.cell) {
            escaping = true;
            return true;
        }
        return false;
    }
    return true;
}

void ConstrainDrag(Piece& piece, TVec2& delta, TVec2 mouse, DragReference& reference, const DragBoard& board,
                   bool& escaping)
{
    int direction = 0;
    int16_t steps = 0;
    if (piece.SlidesVertically()) {
        delta.x = 0;
        direction = delta.y > 0 ? Direction::kSouth : Direction::kNorth;
        steps = static_cast<int16_t>(std::lround(std::abs(delta.y) / board.pitch.y));
    } else {
        delta.y = 0;
        direction = delta.x > 0 ? Direction::kEast : Direction::kWest;
        steps = static_cast<int16_t>(std::lround(std::abs(delta.x) / board.pitch.x));
    }
    if (!CanPieceMove(piece, direction, board.placed, board.exit, escaping)) {
        delta = {0, 0};
        return;
    }
    const TVec2 step = PitchStep(direction, board.pitch);
    std::vector<Nodes*> cells;
    for (int16_t done = 0; done < steps; ++done) {
        if (CanPieceMove(piece, direction, board.placed, board.exit, escaping, &cells)) {
            piece.SetCells(cells);
            reference.position += step;
            reference.mouse += step;
            if (step.x != 0) {
                delta.x = mouse.x - reference.mouse.x;
            } else {
                delta.y = mouse.y - reference.mouse.y;
            }
        } else {
            delta -= step;
        }
    }
}

} // namespace ZKT::Nuvra::States::Minigames::FreePharaoh
