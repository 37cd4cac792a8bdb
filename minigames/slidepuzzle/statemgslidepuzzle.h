#pragma once

#include "game/scenes/minigame/stateminigame.h"
#include "minigames/slidepuzzle/slideboard.h"

#include <vector>

namespace ZKT::SlidePuzzleMG {

class SlidePuzzleCell;

/// The sliding puzzle. It cuts "puzzleImage" into "numGrids" by "numGrids" tiles in the level's container
/// "puzzleContainer", leaves the bottom-right one out and shuffles the rest. Once the picture is whole again,
/// the main container takes no more input; the level ends the game.
class StateMGSlidePuzzle : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGSlidePuzzle, StateMiniGame);

public:
    using StateMiniGame::Update;

    const SlideBoard& GetBoard() const { return m_board; }
    /// Whether a slide is still under way: until it ends, the tiles take no clicks.
    bool IsSliding() const { return m_movePending; }
    /// Slides the tile into the gap, if it stands beside it.
    void OnCellClicked(const SlidePuzzleCell& tile);

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Every tile is home, and the last slide has ended.
    bool IsSolved() const override { return !m_movePending && m_board.IsSolved(); }
    /// Shuffles the board again, from where it is, and restarts nothing else.
    void Reset() override;
    void Update(Object& owner) override;

private:
    /// Between the tiles lies a gap of this many pixels.
    static constexpr float kSpacing = 2;

    void BuildBoard(const std::shared_ptr<TTexture>& picture);
    void Shuffle();
    TVec2 PositionOf(int slot) const;
    SlidePuzzleCell* TileOf(int tile) const;

    SlideBoard m_board;
    std::vector<Core::ObjectRef<SlidePuzzleCell>> m_tiles; // by the slot that each belongs in
    Core::ObjectRef<Core::DisplayObjectContainer> m_puzzleContainer;
    TVec2 m_pitch;
    TString m_moveSound;
    int m_difficultyLevel = 0;
    bool m_movePending = false;
};

} // namespace ZKT::SlidePuzzleMG
