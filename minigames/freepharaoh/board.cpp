#include "minigames/freepharaoh/board.h"

#include "core/render/textures/texture.h"
#include "core/script/luatable.h"
#include "framework/display/bitmap.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"

#include <algorithm>

namespace ZKT::Nuvra::States::Minigames::FreePharaoh {

using Core::Bitmap;
using Core::DisplayObjectContainer;

namespace {

constexpr int32_t kDefaultPitch = 37;
constexpr int16_t kDefaultExitCell = 17;

} // namespace

Board::Board(const TString& scriptPath, DisplayObjectContainer* container) : m_container(container)
{
    m_script.RunScript(scriptPath);
    ReadTemplates();
}

Board::~Board() = default;

TVec2 Board::GetPitch() const
{
    // A configuration without a pitch has its cells this far apart, and is dragged as such.
    return ToVec2({m_xOffset != 0 ? m_xOffset : kDefaultPitch, m_yOffset != 0 ? m_yOffset : kDefaultPitch});
}

void Board::LoadConfig(int index)
{
    ClearBoard();
    const auto config = m_script.GetGlobalTable(TString::Format("gConfigMap%d", index));
    if (!config) {
        return;
    }
    m_xOffset = config->GetInt("xOffset");
    m_yOffset = config->GetInt("yOffset");
    if (const auto rows = config->GetTable("piecesPositions")) {
        PlaceAnchoredPieces(LayCells(*config, *rows));
    }
    m_exit = {ToInt16(config->GetNumber("escapeNode", kDefaultExitCell)),
              ToInt16(config->GetNumber("escapeNodeDirection", Direction::kEast))};
}

void Board::ClearBoard()
{
    m_solved = false;
    m_dragPiece = nullptr;
    m_dragFrom = nullptr;
    m_escaping = false;
    if (m_container) {
        m_container->RemoveAllChildren();
    } else {
        m_ownContainer = std::make_unique<DisplayObjectContainer>();
        m_container = m_ownContainer.get();
    }
    m_cells.clear();
    m_placedPieces.clear();
    m_container->AddChild(Bitmap::CreateFromTopLeft(TTexture::Get(m_script.GetGlobalString("gBackground"))));
}

std::vector<Board::Anchor> Board::LayCells(const TLuaTable& config, const TLuaTable& rows)
{
    const TVec2 pitch = GetPitch();
    std::vector<Anchor> anchors;
    float y = static_cast<float>(config.GetInt("yInit"));
    Nodes* aboveFirst = nullptr;
    for (const TLuaObjectWrapper& row : rows.Values()) {
        if (const auto values = row.ToTable()) {
            float x = static_cast<float>(config.GetInt("xInit"));
            Nodes* previous = nullptr;
            Nodes* first = nullptr;
            for (const TLuaObjectWrapper& value : values->Values()) {
                auto cell = std::make_unique<Nodes>();
                if (!previous) {
                    first = cell.get();
                    if (aboveFirst) {
                        aboveFirst->SetDown(cell.get());
                        cell->SetUp(aboveFirst);
                    }
                } else {
                    Nodes::Link(*previous, Direction::kEast, cell.get());
                }
                previous = cell.get();
                if (const int16_t piece = ToInt16(value.ToNumber()); piece >= 0) {
                    anchors.push_back({cell.get(), piece});
                }
                cell->SetName(TString::Format("%d", static_cast<int>(m_cells.size())));
                cell->GetDrawInfo().Set(DrawFlag::FromOrigin);
                cell->SetPosition(x, y);
                m_cells.push_back(cell.get());
                m_container->AddChild(std::move(cell));
                x += pitch.x;
            }
            aboveFirst = first;
        }
        y += pitch.y;
    }
    return anchors;
}

void Board::PlaceAnchoredPieces(const std::vector<Anchor>& anchors)
{
    for (const auto& [cell, piece] : anchors) {
        if (piece < static_cast<int>(m_templates.size())) {
            PlacePiece(*m_templates[piece], *cell);
        } else {
            MiniGames::ReportLevelFault(*cell, TString::Format("there is no block template %d", piece));
        }
    }
}

void Board::PlacePiece(const Piece& model, Nodes& anchor)
{
    std::vector<Nodes*> cells;
    Nodes* cell = &anchor;
    for (int16_t count = 0; count < model.GetLength(); ++count) {
        if (!cell || IsCellOccupied(m_placedPieces, *cell, nullptr)) {
            MiniGames::ReportLevelFault(anchor,
                                        TString::Format("block \"%s\" does not fit here", model.GetName()));
            return;
        }
        cells.push_back(cell);
        cell = cell->GetNeighbour(model.GetMovementDirection());
    }
    auto piece = std::make_unique<Piece>(model);
    piece->SetCells(std::move(cells));
    piece->AddChild(Bitmap::CreateFromTopLeft(model.GetImage()));
    m_placedPieces.push_back(&anchor.AddChild(std::move(piece)));
}

bool Board::OnMouseDown(const TPoint& point)
{
    if (m_dragPiece) {
        return false;
    }
    for (Piece* const piece : m_placedPieces) {
        if (!MiniGames::IsHit(*piece, point)) {
            continue;
        }
        m_dragPiece = piece;
        m_dragFrom = piece->GetCells().empty() ? nullptr : piece->GetCells().front();
        m_dragReference = {ToVec2(point), piece->GetPosition()};
        m_takenUp = m_dragReference;
        m_takenUpCells = piece->GetCells();
        if (DisplayObjectContainer* const anchor = piece->GetParent()) {
            if (DisplayObjectContainer* const holder = anchor->GetParent()) {
                holder->Adopt(*anchor);
            }
        }
    }
    return false;
}

void Board::Update()
{
    if (!IsDragging()) {
        return;
    }
    TVec2 delta = m_mouse - m_dragReference.mouse;
    if (m_escaping) {
        delta.y = 0;
        delta.x = std::max(delta.x, 0.0f);
    }
    ConstrainDrag(*m_dragPiece, delta, m_mouse, m_dragReference, GetDragBoard(), m_escaping);
    m_dragPiece->SetPosition(m_dragReference.position + delta);
}

bool Board::IsDragging() const
{
    return m_dragPiece && std::ranges::find(m_placedPieces, m_dragPiece) != m_placedPieces.end();
}

bool Board::EndDrag()
{
    if (!IsDragging()) {
        m_dragPiece = nullptr;
        return false;
    }
    m_dragPiece->SetPosition(m_dragReference.position);
    const auto& cells = m_dragPiece->GetCells();
    const bool moved = cells.empty() || cells.front() != m_dragFrom;
    m_dragPiece = nullptr;
    m_dragFrom = nullptr;
    if (m_escaping) {
        m_solved = true;
    }
    return moved;
}

void Board::CancelDrag()
{
    if (IsDragging()) {
        m_dragPiece->SetCells(m_takenUpCells);
        m_dragPiece->SetPosition(m_takenUp.position);
    }
    m_dragPiece = nullptr;
    m_dragFrom = nullptr;
    m_escaping = false;
}

void Board::ReadTemplates()
{
    for (int index = 0;; ++index) {
        const TString name = TString::Format("piece%d", index);
        const auto table = m_script.GetGlobalTable(name);
        if (!table) {
            break;
        }
        auto& model = *m_templates.emplace_back(std::make_unique<Piece>());
        model.SetImage(TTexture::Get(table->GetString("texture")));
        model.SetMovementDirection(table->GetInt("movementDirection"));
        model.SetLength(ToInt16(table->GetNumber("lenght")));
        model.SetPharaoh(table->GetString("type") == "pharaoh");
        model.SetName(name);
    }
}

DragBoard Board::GetDragBoard() const
{
    return {m_placedPieces, m_exit, GetPitch()};
}

} // namespace ZKT::Nuvra::States::Minigames::FreePharaoh
