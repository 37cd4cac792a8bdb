#pragma once

#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::Puzzles {
class Puzzle;
}

namespace ZKT::PuzzleMG {

/// The jigsaw. Its main container holds the board, "puzzle", whose pieces it deals over the sorting area
/// "sortArea" ({w, h}, from the board's origin) when the screen is built. It does not notice when the
/// picture is whole: its level ends it.
class StateMGPuzzle : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGPuzzle, StateMiniGame);

public:
    Puzzles::Puzzle* GetBoard() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Every piece lies in its place in the frame.
    bool IsSolved() const override;
    /// A click of another button turns a piece before the level would take it to drop an item.
    bool OnMouseOther(const TPoint& point) override;

private:
    void SortPieces(const TWindowStyle& style);

    Core::ObjectRef<Puzzles::Puzzle> m_board;
};

} // namespace ZKT::PuzzleMG
