#include "framework/navigation/editor/grapheditor.h"

#include "core/platform/input.h"
#include "core/render/renderer.h"
#include "core/render/text/textgraphic.h"
#include "framework/navigation/editor/editordrawing.h"
#include "framework/navigation/editor/editormodes.h"
#include "framework/navigation/navgraph.h"
#include "framework/navigation/navgraphfile.h"

namespace ZKT::Core::GraphNavigation {
namespace {

constexpr TColor kNodeColor{0, 0, 1, 1};
constexpr float kNodeReach = 4;
constexpr int kLabelFontSize = 16;

/// Null for a key that names no mode.
std::unique_ptr<GraphEditorBehaviour> CreateMode(int key, NavGraph& graph)
{
    switch (key) {
    case Key::kEscape:
        return std::make_unique<GraphEditorBehaviour>(graph);
    case 'N':
        return std::make_unique<StateGraphEditorAddNodes>(graph);
    case 'E':
        return std::make_unique<StateGraphEditorAddEdges>(graph);
    case 'D':
        return std::make_unique<StateGraphEditorDeleteEdges>(graph);
    case 'C':
        return std::make_unique<StateGraphEditorSetEdgeCost>(graph);
    case 'M':
        return std::make_unique<StateGraphEditorMoveNode>(graph);
    case 'H':
        return std::make_unique<StateGraphEditorShowPath>(graph);
    default:
        return nullptr;
    }
}

} // namespace

GraphEditor::GraphEditor(NavGraph& graph)
    : m_graph(graph), m_mode(std::make_unique<GraphEditorBehaviour>(graph))
{
}

GraphEditor::~GraphEditor() = default;

void GraphEditor::SetBehaviour(std::unique_ptr<GraphEditorBehaviour> mode)
{
    m_mode = mode ? std::move(mode) : std::make_unique<GraphEditorBehaviour>(m_graph);
}

void GraphEditor::Draw(const TDrawInfo& info)
{
    DrawGraph(info);
    m_mode->Draw();
}

void GraphEditor::DrawGraph(const TDrawInfo& info) const
{
    const auto onScreen = [&](int node) {
        return info.transform.Transform(m_graph.GetNode(node).GetPosition());
    };
    for (int node = 0; node < m_graph.NodeCount(); ++node) {
        for (const GraphEdge& edge : m_graph.GetEdges(node)) {
            DrawEditorLine(onScreen(edge.GetFrom()), onScreen(edge.GetTo()), kEditorBlack);
        }
    }

    const TRect screen = TRenderer::Instance().GetTargetRect();
    TTextGraphic label({}, screen.Width(), screen.Height(), 0, kEditorFont, kLabelFontSize,
                       m_blackLabels ? kEditorBlack : TColor());
    for (int node = 0; node < m_graph.NodeCount(); ++node) {
        const TVec2 position = onScreen(node);
        if (const TRect square = SquareAround(position, kNodeReach); square.left >= 0 && square.top >= 0) {
            DrawEditorSquare(position, kNodeReach, kNodeColor);
            label.SetText(TString::Format("%i", node));
            label.Draw({.position = ToVec2(ToPoint(position))});
        }
    }
}

bool GraphEditor::OnKeyDown(int key, int modifiers)
{
    if (m_mode->OnKeyDown(key, modifiers)) {
        return true;
    }
    if (key == 'S' && (modifiers & Modifier::kCtrl) != 0) {
        NavGraphFile::Save(kSaveFileName, m_graph);
        return true;
    }
    if (auto mode = CreateMode(key, m_graph)) {
        SetBehaviour(std::move(mode));
        return true;
    }
    return false;
}

bool GraphEditor::OnMouseDown(const TPoint& point)
{
    return m_mode->OnMouseDown(point);
}

bool GraphEditor::OnSecondaryClick(const TPoint& point)
{
    if (m_mode->OnSecondaryClick(point)) {
        return true;
    }
    m_blackLabels = !m_blackLabels;
    return false;
}

bool GraphEditor::OnMouseOther(const TPoint& point)
{
    return m_mode->OnMouseOther(point);
}

} // namespace ZKT::Core::GraphNavigation
