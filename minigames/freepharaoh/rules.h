#pragma once

#include "core/foundation/vec.h"
#include "minigames/freepharaoh/piece.h"

#include <span>
#include <vector>

// The rules of the sliding pharaoh, over cells and blocks alone: no picture takes part.

namespace ZKT::Nuvra::States::Minigames::FreePharaoh {

/// The way out: the pharaoh leaves from this cell, in this direction, where the board ends.
struct Exit {
    int16_t cell = 17;
    int32_t direction = Direction::kEast;
};

/// A cell's number, which is its name.
int CellNumber(const Nodes& cell);

/// Whether a block other than `except` covers the cell.
bool IsCellOccupied(std::span<Piece* const> placed, const Nodes& cell, const Piece* except);

/// Whether the block can shift one cell in the direction; `cells` then holds the cells it would cover. When
/// the pharaoh may pass the exit, `escaping` is set and the answer is yes at once.
bool CanPieceMove(const Piece& piece, int direction, std::span<Piece* const> placed, const Exit& exit,
                  bool& escaping, std::vector<Nodes*>* cells = nullptr);

/// Where a drag was last at rest: the pointer then, and the block's position in its anchor cell.
struct DragReference {
    TVec2 mouse;
    TVec2 position;
};

/// What a drag of a block is played against.
struct DragBoard {
    std::span<Piece* const> placed;
    Exit exit;
    TVec2 pitch; ///< Of the cells, in both directions; never 0.
};

/// Fits the pointer's offset from the reference to where the block may go along its axis, moving the block
/// to each cell the pointer passes half way into and the reference with it.
void ConstrainDrag(Piece& piece, TVec2& delta, TVec2 mouse, DragReference& reference, const DragBoard& board,
                   bool& escaping);

} // namespace ZKT::Nuvra::States::Minigames::FreePharaoh
