#include "minigames/jigsaw/statemgpuzzle.h"

#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/settings.h"
#include "framework/states/game.h"
#include "minigames/common/lookup.h"
#include "minigames/jigsaw/jigsawrules.h"
#include "minigames/jigsaw/puzzle.h"
#include "minigames/jigsaw/puzzlepiece.h"

namespace ZKT::PuzzleMG {

using Puzzles::PuzzlePiece;

Puzzles::Puzzle* StateMGPuzzle::GetBoard() const
{
    return m_board.Get();
}

void StateMGPuzzle::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    m_board = MiniGames::RequireChild<Puzzles::Puzzle>(GetMainContainer(), "puzzle");
    if (m_board) {
        SortPieces(style);
    }
}

bool StateMGPuzzle::IsSolved() const
{
    return m_board && m_board->GetLoosePieces().empty();
}

bool StateMGPuzzle::OnMouseOther(const TPoint& point)
{
    return GetRootContainer().DispatchMouseOther(point) || StateMiniGame::OnMouseOther(point);
}

void StateMGPuzzle::SortPieces(const TWindowStyle& style)
{
    const TLuaTable area = style.GetTableOrEmpty("sortArea");
    const Core::Settings* const settings = Core::Settings::Instance();
    const Puzzles::PuzzlePieceSorterGrid sorter({0, 0, area.GetInt("w"), area.GetInt("h")},
                                                settings ? settings->GetWindowSize() : TPoint{});
    const std::vector<PuzzlePiece*> pieces = m_board->GetLoosePieces();
    std::vector<TPoint> sizes;
    for (const PuzzlePiece* const piece : pieces) {
        const TRect bounds = piece->GetBounds(TDrawInfo());
        sizes.push_back({bounds.Width(), bounds.Height()});
    }
    const std::vector<TVec2> centres = sorter.Sort(sizes, Core::Game::Instance()->GetRandom());
    for (size_t index = 0; index < pieces.size(); ++index) {
        pieces[index]->SetPosition(centres[index]);
    }
}

} // namespace ZKT::PuzzleMG
