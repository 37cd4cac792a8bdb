#include "minigames/turns/map.h"

#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/tweening/animator.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/turns/piece.h"
#include "minigames/turns/statemgturns.h"

namespace ZKT::Turns {

using Core::Tweening::Animator;
using MiniGames::Cell;

Map::Map() = default;
Map::~Map() = default;

bool Map::PlacePiece(Piece& piece, Cell cell)
{
    const auto index = m_board.AddPiece(piece.GetType(), cell);
    if (!index) {
        return false;
    }
    m_pieces.resize(*index + 1);
    m_pieces[*index] = piece;
    piece.SetOnGoal(m_board.GetPieces()[*index].onGoal);
    piece.SetPosition(m_layout.PositionOf(cell));
    return true;
}

void Map::Turn(int kind)
{
    if (IsTurning()) {
        return;
    }
    m_turning = kind;
    if (Animator* const rotation = FindTurnAnimation(kind)) {
        rotation->PlayFromStart();
    } else {
        m_turning = 0;
    }
    for (const TiltBoard::Slide& slide : m_board.Tilt(kind)) {
        if (Piece* const piece = m_pieces[slide.piece].Get()) {
            piece->MoveTo(m_layout.PositionOf(slide.to));
            piece->SetOnGoal(m_board.GetPieces()[slide.piece].onGoal);
        }
    }
}

Animator* Map::FindTurnAnimation(int kind) const
{
    switch (kind) {
    case kTurnLeft:
        return m_leftRotation.get();
    case kTurnRight:
        return m_rightRotation.get();
    default:
        return nullptr;
    }
}

void Map::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    m_layout = MiniGames::ReadGridLayout(style);
    MiniGames::Grid<int> cells = MiniGames::ReadBoardMap(style, *this);
    m_board = TiltBoard(std::move(cells));
    if (auto* const game = MiniGames::RequireOwner<StateMGTurns>(*this)) {
        game->SetBoard(*this);
    }
}

void Map::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    AddWalls();
    m_leftRotation = MakeAnimator(style, "leftRotationAnimation");
    m_rightRotation = MakeAnimator(style, "rightRotationAnimation");
}

void Map::Update()
{
    DisplayObjectContainer::Update();
    for (Animator* const rotation : {m_leftRotation.get(), m_rightRotation.get()}) {
        if (rotation) {
            rotation->Update();
        }
    }
}

void Map::AddWalls()
{
    const auto wall = Nuvra::NuvraGame::Instance()->GetTexture("level/minigames/turns/textures/wall");
    const MiniGames::Grid<int>& cells = m_board.GetCells();
    for (const Cell cell : cells.Cells()) {
        if (cells.ValueOr(cell, TiltBoard::kFree) == TiltBoard::kWall) {
            EmplaceChild<Core::Bitmap>(wall).SetPosition(m_layout.PositionOf(cell));
        }
    }
}

std::unique_ptr<Animator> Map::MakeAnimator(const TWindowStyle& style, const TString& key)
{
    const auto table = style.GetTable(key);
    if (!table) {
        MiniGames::ReportLevelFault(*this, TString::Format("it has no \"%s\"", key));
        return nullptr;
    }
    auto animator = std::make_unique<Animator>(*table, *this);
    animator->OnFinish([this] { OnTurnFinished(); });
    return animator;
}

void Map::OnTurnFinished()
{
    // The next turn starts from where this one ended.
    for (Animator* const rotation : {m_leftRotation.get(), m_rightRotation.get()}) {
        if (rotation) {
            rotation->RebindEntity();
        }
    }
    m_turning = 0;
}

} // namespace ZKT::Turns
