#include "minigames/jigsaw/puzzle.h"

#include "adventure/xmlattributetable.h"
#include "core/platform/input.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/states/game.h"
#include "minigames/common/chance.h"
#include "minigames/common/dragging.h"
#include "minigames/jigsaw/puzzlepiece.h"

#include <algorithm>
#include <ranges>

namespace ZKT::Puzzles {

namespace {

constexpr int kSolidAlpha = 128; // a press on a piece's clear surroundings misses it
constexpr int kOrientations = 4;
constexpr const char* kTurnedSound = "audio/fx/fx_crests_mg_rotate.ogg";
constexpr const char* kPlacedSound = "audio/fx/fx_item_place.ogg";
constexpr const char* kCompletedSound = "audio/fx/fx_core_popup_success.ogg";

/// Level scripts once gave this as a boolean, which is no alpha.
float ReadDragAlpha(const TWindowStyle& style)
{
    const TLuaObjectWrapper value = style.Get("dragAlpha");
    return value.IsNumber() ? static_cast<float>(value.ToNumber()) : 1.0f;
}

template <class T>
std::vector<T*> Live(const std::vector<Core::ObjectRef<T>>& references)
{
    std::vector<T*> live;
    for (const auto& reference : references) {
        if (T* const object = reference.Get()) {
            live.push_back(object);
        }
    }
    return live;
}

} // namespace

Puzzle::Puzzle() = default;

Puzzle::~Puzzle() = default;

std::vector<PuzzlePiece*> Puzzle::GetLoosePieces() const
{
    return Live(m_loose);
}

std::vector<PuzzlePiece*> Puzzle::GetPlacedPieces() const
{
    return Live(m_placed);
}

PuzzlePiece* Puzzle::GetSelected() const
{
    return m_selected.Get();
}

PuzzlePiece* Puzzle::GetDragged() const
{
    return m_dragged.Get();
}

void Puzzle::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_dragAlpha = ReadDragAlpha(style);
    m_showGlow = style.GetBool("showGlow");
    const bool dropShadow = style.GetBool("dropShadow");
    const TString imagePath = style.GetString("imagePath");
    const TLuaTable dragArea = style.GetTableOrEmpty("dragArea");
    m_dragArea = {0, 0, dragArea.GetInt("w"), dragArea.GetInt("h")};
    if (m_loose.empty() && m_placed.empty()) {
        BuildPieces(style.GetString("puzzlePath"), imagePath, dropShadow);
    }
    SetEnableChildren(false);
}

void Puzzle::BuildPieces(const TString& descriptionFile, const TString& imagePath, bool dropShadow)
{
    TRandom& random = Core::Game::Instance()->GetRandom();
    for (const auto& element : FreeNavigationLibrary::XmlAttributeTable(descriptionFile).GetElements()) {
        const TString url = element.Get("url");
        const Orientation orientation(kOrientations,
                                      static_cast<int>(MiniGames::RandomIndex(random, kOrientations)));
        auto piece = std::make_unique<PuzzlePiece>(
            imagePath + url, TVec2{element.GetFloat("x"), element.GetFloat("y")}, orientation, dropShadow);
        piece->SetName(url);
        m_loose.emplace_back(AddChild(std::move(piece)));
    }
}

void Puzzle::Reset()
{
    DisplayObjectContainer::Reset();
    if (m_dragged) {
        StopDrag();
    }
    m_dragged.Reset();
    m_selected.Reset();
    for (PuzzlePiece* const piece : GetPlacedPieces()) {
        piece->Reset();
        m_loose.emplace_back(piece);
    }
    m_placed.clear();
}

PuzzlePiece* Puzzle::FindPieceAt(const TPoint& point) const
{
    const TDrawInfo info = GetConcatenatedDrawInfo();
    for (const auto& child : std::views::reverse(GetChildren())) {
        auto* const piece = Core::ObjectCast<PuzzlePiece>(child.get());
        if (piece && piece->IsEnabled() && piece->HitTestPoint(point, info, kSolidAlpha)) {
            return piece;
        }
    }
    return nullptr;
}

void Puzzle::Select(PuzzlePiece* piece)
{
    if (PuzzlePiece* const selected = GetSelected()) {
        selected->ShowGlow(false);
    }
    m_selected = piece;
    if (piece && m_showGlow) {
        piece->ShowGlow(true);
    }
}

bool Puzzle::OnMouseDown(const TPoint& point)
{
    PuzzlePiece* const selected = GetSelected();
    Select(nullptr);
    PuzzlePiece* const piece = FindPieceAt(point);
    if (!piece) {
        return false;
    }
    m_selectedBeforeDrag = selected;
    m_dragged = piece;
    piece->SetAlpha(m_dragAlpha);
    Adopt(*piece);
    const bool confined = m_dragArea.Width() != 0 && m_dragArea.Height() != 0;
    piece->StartDrag(/*lockCenter=*/false, confined ? m_dragArea : TRect());
    return true;
}

void Puzzle::OnMouseCancel()
{
    PuzzlePiece* const piece = GetDragged();
    if (!piece) {
        return;
    }
    piece->SetAlpha(1);
    MiniGames::PutBack(*piece);
    m_dragged.Reset();
    Select(m_selectedBeforeDrag.Get());
}

bool Puzzle::OnMouseUp(const TPoint&)
{
    PuzzlePiece* const piece = GetDragged();
    if (!piece) {
        return false;
    }
    piece->SetAlpha(1);
    if (piece->TryPlace()) {
        Place(*piece);
    } else {
        Select(piece);
    }
    StopDrag();
    m_dragged.Reset();
    return true;
}

void Puzzle::Place(PuzzlePiece& piece)
{
    Play(kPlacedSound);
    m_placed.emplace_back(piece);
    std::erase(m_loose, Core::ObjectRef<PuzzlePiece>(piece));
    // Under every loose piece, and among the placed ones in the order they were built.
    int index = 0;
    for (const auto& child : GetChildren()) {
        const auto* const other = Core::ObjectCast<PuzzlePiece>(child.get());
        if (other && (other->IsEnabled() || other->GetId() > piece.GetId())) {
            break;
        }
        ++index;
    }
    AdoptAt(piece, index);
    piece.SetEnabled(false);
    if (GetLoosePieces().empty()) {
        Play(kCompletedSound);
    }
}

bool Puzzle::OnMouseOther(const TPoint& point)
{
    if (!IsEnabled()) {
        return false;
    }
    PuzzlePiece* const piece = FindPieceAt(point);
    if (!piece) {
        return false;
    }
    Select(m_showGlow ? piece : nullptr);
    piece->Turn();
    Play(kTurnedSound);
    return true;
}

bool Puzzle::OnKeyDown(int key, int)
{
    PuzzlePiece* const piece = GetSelected();
    if (!IsEnabled() || !piece || (key != Key::kRight && key != Key::kSpace)) {
        return false;
    }
    piece->Turn();
    return true;
}

void Puzzle::Play(const char* sound)
{
    m_sounds.Play(sound, /*loop=*/false, /*stopOthers=*/true);
}

} // namespace ZKT::Puzzles
