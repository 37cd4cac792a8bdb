#include "minigames/chinesecheckers/board.h"

#include "core/script/luatable.h"
#include "framework/display/bitmap.h"
#include "game/scenes/scene.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"

#include <cstdlib>
#include <utility>

namespace ZKT::Nuvra::States::Minigames::ChineseChecker {

using Core::Bitmap;
using Core::DisplayObjectContainer;

namespace {

constexpr int kHoleChild = 0;
constexpr int kPieceChild = 1;
constexpr float kPointsPerMove = 100;

DisplayObjectContainer* PieceOf(const Node& node)
{
    return node.GetChildAt<DisplayObjectContainer>(kPieceChild);
}

} // namespace

Board::Board(BoardImages images, const TString& scriptPath, TString mapName,
             DisplayObjectContainer* selectionMarker, int16_t goal, float targetScore)
    : m_images(std::move(images)), m_selectionMarker(selectionMarker),
      m_target(Target::From(goal, targetScore)), m_mapName(std::move(mapName))
{
    m_script.RunScript(scriptPath);
    if (!m_images.pieces.empty()) {
        Build();
    }
}

Board::~Board() = default;

void Board::Build()
{
    if (!m_container) {
        m_ownContainer = std::make_unique<DisplayObjectContainer>();
        m_container = m_ownContainer.get();
    }
    auto nodes = MakeNodes(ReadRows(), m_target.mode == Mode::Goal ? Spacing::Even() : ReadSpacing());
    for (auto& node : nodes) {
        AddPictures(*node);
        m_nodes.push_back(node.get());
        m_container->AddChild(std::move(node));
    }
}

void Board::Reset()
{
    if (!m_container) {
        return;
    }
    DisplayObjectContainer* const marker = m_selectionMarker.Get();
    DisplayObjectContainer* const holder = m_container->GetParent();
    if (marker && holder && marker->GetParent()) {
        holder->Adopt(*marker);
    }
    m_container->RemoveAllChildren();
    if (marker && marker->GetParent()) {
        m_container->Adopt(*marker);
    }
    m_nodes.clear();
    m_moves.clear();
    m_selected = m_tried = nullptr;
    m_score = 0;
    Build();
}

bool Board::OnMouseDown(const TPoint& point)
{
    if (!m_container) {
        return false;
    }
    return m_selected ? MoveSelected(point) : Select(point);
}

void Board::Undo()
{
    m_selected = m_tried = nullptr;
    if (m_moves.empty()) {
        return;
    }
    const Move move = m_moves.back();
    m_moves.pop_back();
    if (DisplayObjectContainer* const piece = PieceOf(*move.to)) {
        move.from->Adopt(*piece);
    }
    move.from->SetPiece(move.to->GetPiece());
    move.to->SetPiece(kEmptyHole);
    if (move.capturedPiece) {
        move.over->Adopt(*move.capturedPiece);
        move.capturedPiece->SetVisible(true);
    }
    move.over->SetPiece(move.capturedType);
    m_score -= kPointsPerMove;
}

std::vector<std::vector<int>> Board::ReadRows() const
{
    std::vector<std::vector<int>> rows;
    const auto map = m_script.GetGlobalTable(m_mapName);
    if (!map) {
        return rows;
    }
    for (const TLuaTable& row : map->Tables()) {
        std::vector<int>& values = rows.emplace_back();
        for (const TLuaObjectWrapper& value : row.Values()) {
            values.push_back(ToInt16(value.ToNumber()));
        }
    }
    return rows;
}

Spacing Board::ReadSpacing() const
{
    constexpr float kStepX = 55;
    constexpr float kStepY = 48;
    const auto global = [this](const char* name) {
        return static_cast<float>(m_script.GetGlobalNumber(name));
    };
    return {.firstX = global("gInitialXOffset"),
            .firstY = global("gInitialYOffset"),
            .stepX = kStepX,
            .stepY = kStepY,
            .firstXGrowth = global("gIncrementalXInitOffset"),
            .stepXGrowth = global("gIncrementalXOffset"),
            .stepYGrowth = global("gIncrementalYOffset")};
}

void Board::AddPictures(Node& node)
{
    const bool isGoal = m_target.mode == Mode::Goal && node.GetIndex() == m_target.goal;
    node.GetDrawInfo().Set(DrawFlag::FromOrigin);
    node.AddChild(Bitmap::CreateFromTopLeft(isGoal ? m_images.goal : m_images.hole));
    const int piece = node.GetPiece();
    if (piece == kNoHole) {
        node.SetEnabled(false);
        node.SetVisible(false);
        return;
    }
    if (piece < kNoHole || piece > static_cast<int>(m_images.pieces.size())) {
        MiniGames::ReportLevelFault(node, TString::Format("there is no piece of type %d", piece));
        node.SetPiece(piece < kNoHole ? kNoHole : kEmptyHole);
        node.SetEnabled(piece > kNoHole);
        node.SetVisible(piece > kNoHole);
        return;
    }
    if (piece > kEmptyHole) {
        auto& container = node.EmplaceChild<DisplayObjectContainer>();
        container.GetDrawInfo().Set(DrawFlag::FromOrigin);
        container.AddChild(Bitmap::CreateFromTopLeft(m_images.pieces[piece - 1]));
    }
}

bool Board::Select(const TPoint& point)
{
    for (const auto& child : m_container->GetChildren()) {
        auto* const node = Core::ObjectCast<Node>(child.get());
        DisplayObjectContainer* const piece = node ? PieceOf(*node) : nullptr;
        if (!piece || !MiniGames::IsHit(*piece, point)) {
            continue;
        }
        m_selected = node;
        if (DisplayObjectContainer* const marker = m_selectionMarker.Get(); marker && marker->GetParent()) {
            piece->Adopt(*marker);
            marker->SetVisible(true);
        }
        return true;
    }
    return false;
}

bool Board::MoveSelected(const TPoint& point)
{
    for (Node* const node : m_nodes) {
        const Core::DisplayObject* const hole = node->GetChildAt(kHoleChild);
        if (!hole || !MiniGames::IsHit(*hole, point)) {
            continue;
        }
        if (node == m_selected) {
            Deselect();
            return false;
        }
        m_tried = node;
        if (Node* const over = FindJump(m_selected, node, m_directionMask)) {
            MakeMove(*node, *over);
            return true;
        }
    }
    Deselect();
    return false;
}

void Board::MakeMove(Node& target, Node& over)
{
    Node& from = *m_selected;
    if (DisplayObjectContainer* const piece = PieceOf(from)) {
        target.Adopt(*piece);
    }
    target.SetPiece(from.GetPiece());
    from.SetPiece(kEmptyHole);

    DisplayObjectContainer* const captured = PieceOf(over);
    const int32_t capturedType = over.GetPiece();
    if (captured) {
        m_container->Adopt(*captured);
        captured->SetVisible(false);
    }
    over.SetPiece(kEmptyHole);
    m_moves.push_back({&from, &target, &over, captured, capturedType});
    Deselect();

    if (Scene* const scene = Scene::Active()) {
        scene->GetSounds().Play("audio/fx/fx_item_place_generic.ogg", /*loop=*/false, /*stopOthers=*/true);
    }
    m_score += kPointsPerMove;
    if (m_target.mode == Mode::Score && !HasAnyMove()) {
        Reset();
    }
}

void Board::Deselect()
{
    m_selected = nullptr;
    if (DisplayObjectContainer* const marker = m_selectionMarker.Get(); marker && marker->GetParent()) {
        m_container->Adopt(*marker);
        marker->SetVisible(false);
    }
}

} // namespace ZKT::Nuvra::States::Minigames::ChineseChecker
