#include "framework/navigation/editor/editormodes.h"

#include "core/platform/input.h"
#include "core/render/text/textgraphic.h"
#include "framework/navigation/editor/editordrawing.h"
#include "framework/navigation/shortestpathsearch.h"

namespace ZKT::Core::GraphNavigation {
namespace {

constexpr double kNewEdgeCost = 10;
constexpr float kShiftStep = 10;

constexpr TColor kMarkColor{1, 0, 1, 0.3f};
constexpr float kMarkReach = 5;
constexpr float kSelectionReach = 3;
constexpr int kLabelBoxSize = 200;
constexpr int kLabelFontSize = 14;
constexpr TVec2 kLabelOffset{-100, -16};

std::optional<TVec2> ArrowDirection(int key)
{
    switch (key) {
    case Key::kUp:
        return TVec2{0, -1};
    case Key::kDown:
        return TVec2{0, 1};
    case Key::kLeft:
        return TVec2{-1, 0};
    case Key::kRight:
        return TVec2{1, 0};
    default:
        return std::nullopt;
    }
}

} // namespace

StateGraphEditorAddNodes::StateGraphEditorAddNodes(NavGraph& graph)
    : GraphEditorBehaviour(graph, "Adding nodes...")
{
}

bool StateGraphEditorAddNodes::OnMouseDown(const TPoint& point)
{
    GetGraph().AddNode({GetGraph().NextNodeIndex(), ToVec2(point)});
    return true;
}

StateGraphEditorAddEdges::StateGraphEditorAddEdges(NavGraph& graph)
    : GraphEditorBehaviour(graph, "Add edges [right click to reset start node]...")
{
}

void StateGraphEditorAddEdges::Draw()
{
    GraphEditorBehaviour::Draw();
    if (m_start) {
        DrawEditorSquare(PositionOf(*m_start), kMarkReach, kMarkColor);
    }
}

bool StateGraphEditorAddEdges::OnMouseDown(const TPoint& point)
{
    const std::optional<int> picked = Pick(point);
    m_start = m_start && picked && picked != m_start ? ConnectNodes(*m_start, *picked) : picked;
    return true;
}

bool StateGraphEditorAddEdges::OnSecondaryClick(const TPoint&)
{
    m_start.reset();
    return true;
}

std::optional<int> StateGraphEditorAddEdges::ConnectNodes(int start, int picked)
{
    GetGraph().AddEdge({start, picked, kNewEdgeCost});
    return picked;
}

StateGraphEditorDeleteEdges::StateGraphEditorDeleteEdges(NavGraph& graph)
    : StateGraphEditorAddEdges(graph, "Deleting edges...")
{
}

std::optional<int> StateGraphEditorDeleteEdges::ConnectNodes(int start, int picked)
{
    GetGraph().RemoveEdge(start, picked);
    return std::nullopt;
}

StateGraphEditorSetEdgeCost::StateGraphEditorSetEdgeCost(NavGraph& graph)
    : StateGraphEditorAddEdges(graph, "Edit edge cost...")
{
}

std::optional<int> StateGraphEditorSetEdgeCost::ConnectNodes(int start, int)
{
    return start;
}

StateGraphEditorMoveNode::StateGraphEditorMoveNode(NavGraph& graph)
    : GraphEditorBehaviour(graph, "Use arrows and/or DEL key to edit selected node..."),
      m_label(TTextGraphic::Create({}, kLabelBoxSize, kLabelBoxSize, 0, kEditorFont, kLabelFontSize,
                                   kEditorBlack))
{
}

StateGraphEditorMoveNode::~StateGraphEditorMoveNode() = default;

void StateGraphEditorMoveNode::Draw()
{
    GraphEditorBehaviour::Draw();
    if (m_selected) {
        const TVec2 position = PositionOf(*m_selected);
        DrawEditorSquare(position, kSelectionReach, kEditorRed);
        m_label->SetText(TString::Format("[%g,%g]", position.x, position.y));
        m_label->Draw({.position = position + kLabelOffset});
    }
}

bool StateGraphEditorMoveNode::OnMouseDown(const TPoint& point)
{
    m_selected = Pick(point);
    return true;
}

bool StateGraphEditorMoveNode::OnSecondaryClick(const TPoint&)
{
    m_selected.reset();
    return true;
}

bool StateGraphEditorMoveNode::OnKeyDown(int key, int modifiers)
{
    if (!m_selected) {
        return false;
    }
    if (key == Key::kDelete) {
        DeleteSelected();
        return true;
    }
    const std::optional<TVec2> direction = ArrowDirection(key);
    if (!direction) {
        return false;
    }
    const float step = (modifiers & Modifier::kShift) != 0 ? kShiftStep : 1;
    GetGraph().GetNode(*m_selected).SetPosition(PositionOf(*m_selected) + *direction * step);
    return true;
}

/// The selection passes to the node that takes over the index, if there is one.
void StateGraphEditorMoveNode::DeleteSelected()
{
    GetGraph().RemoveNodeAndRenumber(*m_selected);
    if (*m_selected >= GetGraph().NodeCount()) {
        m_selected.reset();
    }
}

StateGraphEditorShowPath::StateGraphEditorShowPath(NavGraph& graph)
    : GraphEditorBehaviour(graph, "Show Path...")
{
}

void StateGraphEditorShowPath::Draw()
{
    GraphEditorBehaviour::Draw();
    for (size_t index = 0; index < m_path.size(); ++index) {
        DrawEditorSquare(m_path[index], kMarkReach, kMarkColor);
        if (index + 1 < m_path.size()) {
            DrawEditorLine(m_path[index], m_path[index + 1], kEditorRed);
        }
    }
}

bool StateGraphEditorShowPath::OnMouseDown(const TPoint& point)
{
    const std::optional<int> picked = Pick(point);
    if (!picked || picked == m_start) {
        return true;
    }
    if (m_start) {
        FindPath(GetGraph(), PositionOf(*m_start), PositionOf(*picked), m_path);
        m_start.reset();
    } else {
        m_start = picked;
        m_path = {PositionOf(*picked)};
    }
    return true;
}

bool StateGraphEditorShowPath::OnSecondaryClick(const TPoint&)
{
    m_start.reset();
    m_path.clear();
    return true;
}

} // namespace ZKT::Core::GraphNavigation
