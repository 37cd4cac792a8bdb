#include "minigames/mozaic/piece.h"

#include "core/foundation/mat3.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/states/game.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/mozaic/hexagon.h"
#include "minigames/mozaic/map.h"
#include "minigames/mozaic/piecebar.h"
#include "minigames/mozaic/statemgmozaic.h"

namespace ZKT::Mozaic {

Piece::Piece()
{
    SetScale(kScaleInBar);
}

Piece::~Piece() = default;

bool Piece::IsTurning() const
{
    return m_leftTurn && m_leftTurn->IsPlaying();
}

TVec2 Piece::GetStagePosition() const
{
    const DisplayObjectContainer* const parent = GetParent();
    return parent ? parent->GetConcatenatedDrawInfo().transform.Transform(GetPosition()) : GetPosition();
}

std::vector<FitCell> Piece::GetCells(uint32_t anchorReach) const
{
    std::vector<FitCell> cells;
    for (const Hexagon* const hexagon : GetHexagons()) {
        const TVec2 own = hexagon->GetPosition();
        const bool anchor = own.y == 0 && own.x <= static_cast<float>(anchorReach);
        cells.push_back({hexagon->GetStagePosition(), hexagon->GetSides(), anchor});
    }
    return cells;
}

void Piece::PlaceAt(TVec2 place)
{
    SetPosition(place);
}

void Piece::SlideTo(TVec2 slot)
{
    m_slot = slot;
    m_glide.MoveTo(slot, m_commonSpeed);
}

void Piece::PutBack(TVec2 slot)
{
    if (IsTurning()) {
        m_leftTurn->Stop(); // at its last frame: the sides have turned already
    }
    if (MiniGames::IsDragged(*this)) {
        StopDrag();
    }
    m_glide.Stop();
    m_snapPoint.reset();
    ShowGlassWhereItWouldLie();
    // The board lit the panes under the tile as it last moved and would leave them lit: only a tile in hand
    // has it look again, and the time may stand still meanwhile.
    ClearShineOnTheBoard();
    SetScale(kScaleInBar);
    m_slot = slot;
    PlaceAt(slot);
}

void Piece::PostChildrenInit(const TWindowStyle& style)
{
    HexagonComposition::PostChildrenInit(style);
    if (auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this)) {
        if (PieceBar* const bar = game->GetBar()) {
            bar->AddPiece(*this);
            m_bar = bar;
        }
    }
    m_commonSpeed = style.GetFloat("commonSpeed");
    m_offsetLength = style.GetFloat("offsetLength");
    m_leftTurn = MakeTurn(style, "leftRotationAnimation");
    m_rightTurn = MakeTurn(style, "rightRotationAnimation");
    m_centre = {style.GetFloat("centerX"), style.GetFloat("centerY")};
    if (const auto* const picture = FindChildByName<Core::Bitmap>("pieceBitmap")) {
        m_glassPlace = picture->GetPosition();
    }
}

std::unique_ptr<Core::Tweening::Animator> Piece::MakeTurn(const TWindowStyle& style, const TString& key)
{
    const auto table = style.GetTable(key);
    if (!table) {
        return nullptr;
    }
    auto turn = std::make_unique<Core::Tweening::Animator>(*table, *this);
    turn->OnFinish([piece = Core::ObjectRef<Piece>(*this)] {
        if (piece) {
            piece->RebindAnimators();
            piece->SetScale(1);
        }
    });
    return turn;
}

void Piece::RebindAnimators()
{
    for (auto* const turn : {m_leftTurn.get(), m_rightTurn.get()}) {
        if (turn) {
            turn->RebindEntity();
        }
    }
}

void Piece::ShowGlassWhereItWouldLie()
{
    auto* const picture = FindChildByName<Core::Bitmap>("pieceBitmap");
    if (!picture) {
        return;
    }
    // The tile's origin is at its own (0, 0), so the place it would be laid at, in its own coordinates, is
    // how far the glass must stand from where the file puts it. The tile may have been turned.
    picture->SetPosition(m_snapPoint ? m_glassPlace + GlobalToLocal(*m_snapPoint) : m_glassPlace);
}

void Piece::Update()
{
    DisplayObjectContainer::Update();
    for (auto* const turn : {m_leftTurn.get(), m_rightTurn.get()}) {
        if (turn) {
            turn->Update();
        }
    }
    const bool arrived = m_glide.Update(m_offsetLength);
    if (MiniGames::IsDragged(*this)) {
        auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this);
        Map* const board = game ? game->GetBoard() : nullptr;
        m_snapPoint = board ? board->FindFit(*this) : std::nullopt;
        ShowGlassWhereItWouldLie();
        return;
    }
    if (m_slot && (arrived || Distance(GetPosition(), *m_slot) < m_offsetLength)) {
        SetPosition(*m_slot);
        m_glide.Stop();
        m_snapPoint.reset();
    }
}

bool Piece::OnMouseDown(const TPoint& point)
{
    if (m_laid || IsTurning() || !HitTestPoint(point, GetParentDrawInfo(), Core::kHitAnyPixel)) {
        return false;
    }
    if (!MiniGames::IsDragged(*this)) {
        // The tile in hand takes the click, even before it has caught up with the pointer.
        if (!Core::ObjectCast<Piece>(GetDraggedContainer())) {
            PickUp();
        }
        return true;
    }
    if (m_bar && m_bar->IsOverTrash(point)) {
        Trash();
        return true;
    }
    if (!m_snapPoint) {
        RebindAnimators();
        Rotate();
        return true;
    }
    Lay();
    return true;
}

void Piece::PickUp()
{
    if (DisplayObjectContainer* const parent = GetParent()) {
        parent->Adopt(*this);
    }
    SetScale(1);
    m_glide.Stop(); // or the slide would carry it away from the pointer
    StartDrag(/*lockCenter=*/true);
    if (auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this)) {
        game->PlayEffectOf(MozaicEvent::PickedUp);
    }
}

void Piece::ClearShineOnTheBoard()
{
    auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this);
    if (Map* const board = game ? game->GetBoard() : nullptr) {
        board->ClearHighlights();
    }
}

void Piece::Trash()
{
    StopDrag();
    ClearShineOnTheBoard();
    auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this);
    if (m_bar) {
        m_bar->RemovePiece(*this);
    }
    Core::Game::Instance()->DeleteLater(*this);
    if (game) {
        game->PlayEffectOf(MozaicEvent::Trashed);
    }
}

void Piece::Rotate()
{
    if (m_leftTurn) {
        m_leftTurn->PlayFromStart();
    }
    for (Hexagon* const hexagon : GetHexagons()) {
        hexagon->RotateSides();
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this)) {
        game->PlayEffectOf(MozaicEvent::Turned);
    }
}

void Piece::Lay()
{
    m_laid = true;
    StopDrag();
    if (m_bar) {
        m_bar->RemovePiece(*this);
    }
    if (auto* const picture = FindChildByName<Core::Bitmap>("pieceBitmap")) {
        picture->SetOrigin(m_centre);
        picture->SetPosition(m_glassPlace); // the tile itself goes where its glass was drawn
    }
    if (const DisplayObjectContainer* const parent = GetParent()) {
        const TMat3 toParent = InvertAffineMatrix(parent->GetConcatenatedDrawInfo().transform);
        SetPosition(toParent.Transform(*m_snapPoint));
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this)) {
        if (Map* const board = game->GetBoard()) {
            board->Commit();
        }
        game->PlayEffectOf(MozaicEvent::Laid);
    }
}

} // namespace ZKT::Mozaic
