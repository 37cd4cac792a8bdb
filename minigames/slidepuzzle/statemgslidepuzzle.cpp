#include "minigames/slidepuzzle/statemgslidepuzzle.h"

#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/states/game.h"
#include "minigames/common/lookup.h"
#include "minigames/slidepuzzle/slidepuzzlecell.h"

namespace ZKT::SlidePuzzleMG {

using namespace MiniGames;

void StateMGSlidePuzzle::OnCellClicked(const SlidePuzzleCell& tile)
{
    SlidePuzzleCell* const gap = TileOf(m_board.GetGap());
    const int tileIndex = tile.GetTile();
    SlidePuzzleCell* const moving = TileOf(tileIndex);
    if (m_movePending || !gap || !moving || !m_board.CanSlide(tileIndex)) {
        return;
    }
    const TVec2 apart = gap->GetPosition() - moving->GetPosition();
    m_board.Slide(tileIndex);
    moving->MoveBy(apart);
    gap->MoveBy(-apart);
    m_movePending = true;
    if (!m_moveSound.IsEmpty()) {
        PlayEffect(m_moveSound);
    }
}

void StateMGSlidePuzzle::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    const int side = style.GetInt("numGrids");
    if (!SlideBoard::IsSideAllowed(side)) {
        ReportLevelFault(*this, TString::Format("a puzzle cannot have %d tiles a side", side));
    }
    m_board = SlideBoard(side);
    m_difficultyLevel = style.GetInt("difficultyLevel");
    m_moveSound = style.GetString("moveSound");
    m_puzzleContainer = RequireChild<Core::DisplayObjectContainer>(GetMainContainer(), "puzzleContainer");
    const TString image = style.GetString("puzzleImage");
    const auto picture = image.IsEmpty() ? nullptr : TTexture::Get(image);
    if (!picture) {
        ReportLevelFault(*this, "it has no \"puzzleImage\"");
        return;
    }
    BuildBoard(picture);
}

void StateMGSlidePuzzle::Reset()
{
    Shuffle();
}

void StateMGSlidePuzzle::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    const SlidePuzzleCell* const gap = TileOf(m_board.GetGap());
    if (!m_movePending || (gap && gap->IsSliding())) {
        return;
    }
    m_movePending = false;
    if (m_board.IsSolved() && GetMainContainer()) {
        GetMainContainer()->SetEnabled(false);
    }
}

void StateMGSlidePuzzle::BuildBoard(const std::shared_ptr<TTexture>& picture)
{
    if (!m_puzzleContainer) {
        return;
    }
    const int side = m_board.GetSide();
    m_pitch = {static_cast<float>(picture->GetWidth()) / static_cast<float>(side),
               static_cast<float>(picture->GetHeight()) / static_cast<float>(side)};
    const TPoint part{picture->GetWidth() / side, picture->GetHeight() / side};
    for (int tile = 0; tile < m_board.GetCount(); ++tile) {
        const Cell cell = m_board.CellOf(tile);
        const TPoint corner{part.x * (cell.column - 1), part.y * (cell.row - 1)};
        const TRect shown{corner.x, corner.y, corner.x + part.x, corner.y + part.y};
        auto& made =
            m_puzzleContainer->EmplaceChild<SlidePuzzleCell>(tile, tile == m_board.GetGap(), picture, shown);
        made.SetPosition(PositionOf(tile));
        m_tiles.emplace_back(made);
    }
    Shuffle();
}

void StateMGSlidePuzzle::Shuffle()
{
    m_board.Shuffle(Core::Game::Instance()->GetRandom(), m_difficultyLevel);
    for (const auto& tile : m_tiles) {
        if (tile) {
            tile->Reset();
            tile->SetPosition(PositionOf(m_board.SlotOf(tile->GetTile())));
        }
    }
    m_movePending = false;
}

TVec2 StateMGSlidePuzzle::PositionOf(int slot) const
{
    const Cell cell = m_board.CellOf(slot);
    return {(m_pitch.x + kSpacing) * static_cast<float>(cell.column - 1),
            (m_pitch.y + kSpacing) * static_cast<float>(cell.row - 1)};
}

SlidePuzzleCell* StateMGSlidePuzzle::TileOf(int tile) const
{
    return tile >= 0 && tile < static_cast<int>(m_tiles.size()) ? m_tiles[tile].Get() : nullptr;
}

} // namespace ZKT::SlidePuzzleMG
