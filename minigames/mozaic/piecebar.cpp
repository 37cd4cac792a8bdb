#include "minigames/mozaic/piecebar.h"

#include "core/foundation/random.h"
#include "core/script/windowstyle.h"
#include "framework/states/game.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/mozaic/piece.h"
#include "minigames/mozaic/statemgmozaic.h"

#include <algorithm>

namespace ZKT::Mozaic {

namespace {

constexpr const char* kPieceFiles = "level/minigames/mozaic/luapieces/complexpiece";
constexpr int kPieceFileCount = 7;

} // namespace

PieceBar::PieceBar() : m_tiles(EmplaceChild<DisplayObjectContainer>()) {}

void PieceBar::AddPiece(Piece& piece)
{
    m_pieces.emplace_back(piece);
}

std::vector<Piece*> PieceBar::GetPieces() const
{
    return MiniGames::LiveObjects(m_pieces);
}

bool PieceBar::IsOverTrash(const TPoint& point) const
{
    return m_trash.Contains(point);
}

void PieceBar::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_piecesNumber = style.GetInt("piecesNumber");
    m_slotDistance = style.GetInt("piecesXOffset");
    m_trash = {style.GetInt("trashX1"), style.GetInt("trashY1"), style.GetInt("trashX2"),
               style.GetInt("trashY2")};
    if (auto* const game = MiniGames::RequireOwner<StateMGMozaic>(*this)) {
        game->SetBar(*this);
    }
    Refill();
}

TVec2 PieceBar::SlotPosition(size_t slot) const
{
    const auto fromTheRight = static_cast<uint32_t>(m_piecesNumber - static_cast<int32_t>(slot));
    return {static_cast<float>(fromTheRight * static_cast<uint32_t>(m_slotDistance)), GetPosition().y};
}

void PieceBar::Refill()
{
    std::erase_if(m_pieces, [](const auto& piece) { return !piece; });
    for (size_t loaded = 0; std::ssize(m_pieces) < m_piecesNumber; ++loaded) {
        const size_t before = m_pieces.size();
        const int file = Truncate(Core::Game::Instance()->GetRandom().NextReal() * kPieceFileCount);
        Core::Game::Instance()->LoadDisplayHierarchyFile(m_tiles,
                                                         TString::Format("%s%d.lua", kPieceFiles, file));
        if (m_pieces.size() == before) {
            MiniGames::ReportLevelFault(*this, TString::Format("the piece file %d builds no piece", file));
            return;
        }
        if (loaded < m_pieces.size() && m_pieces[loaded]) {
            m_pieces[loaded]->PlaceAt(SlotPosition(loaded));
        }
    }
}

void PieceBar::RemovePiece(Piece& piece)
{
    const auto found = std::ranges::find(m_pieces, &piece);
    const auto removed = static_cast<size_t>(found - m_pieces.begin());
    if (found != m_pieces.end()) {
        m_pieces.erase(found);
    }
    Refill();
    if (m_pieces.empty()) {
        return;
    }
    if (Piece* const last = m_pieces.back().Get()) {
        last->PlaceAt({last->GetPosition().x, GetPosition().y});
    }
    ShiftPieces(removed);
}

void PieceBar::PutBackCarried()
{
    for (size_t slot = 0; slot < m_pieces.size(); ++slot) {
        if (Piece* const piece = m_pieces[slot].Get(); piece && MiniGames::IsDragged(*piece)) {
            piece->PutBack(SlotPosition(slot));
        }
    }
}

void PieceBar::OnMouseCancel()
{
    PutBackCarried();
}

void PieceBar::ShiftPieces(size_t first)
{
    for (size_t slot = first; slot < m_pieces.size(); ++slot) {
        if (m_pieces[slot]) {
            m_pieces[slot]->SlideTo(SlotPosition(slot));
        }
    }
}

} // namespace ZKT::Mozaic
