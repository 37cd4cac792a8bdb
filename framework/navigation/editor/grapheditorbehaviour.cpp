#include "framework/navigation/editor/grapheditorbehaviour.h"

#include "core/foundation/clock.h"
#include "core/render/text/textgraphic.h"
#include "framework/navigation/editor/editordrawing.h"
#include "framework/navigation/navgraph.h"

namespace ZKT::Core::GraphNavigation {
namespace {

constexpr const char* kKeyList =
    "Graph editor [m(edit),n(add nodes),e(add edges),d(delete edges),c(set cost),h(show path), ctrl-s]";
constexpr TPoint kLineBox{800, 200};
constexpr int kLineFontSize = 15;
constexpr uint32_t kBlinkPeriodMs = 1000;

} // namespace

GraphEditorBehaviour::GraphEditorBehaviour(NavGraph& graph) : GraphEditorBehaviour(graph, kKeyList) {}

GraphEditorBehaviour::GraphEditorBehaviour(NavGraph& graph, const TString& line)
    : m_graph(graph),
      m_line(TTextGraphic::Create(line, kLineBox.x, kLineBox.y, 0, kEditorFont, kLineFontSize, TColor())),
      m_blinkClock(TClock::Create())
{
    m_blinkClock->Resume();
}

GraphEditorBehaviour::~GraphEditorBehaviour() = default;

void GraphEditorBehaviour::Draw()
{
    if (m_blinkClock->GetTime() % kBlinkPeriodMs < kBlinkPeriodMs / 2) {
        m_line->Draw({});
    }
}

bool GraphEditorBehaviour::OnMouseDown(const TPoint&)
{
    return false;
}

bool GraphEditorBehaviour::OnSecondaryClick(const TPoint&)
{
    return false;
}

bool GraphEditorBehaviour::OnMouseOther(const TPoint&)
{
    return false;
}

bool GraphEditorBehaviour::OnKeyDown(int, int)
{
    return false;
}

std::optional<int> GraphEditorBehaviour::Pick(const TPoint& point) const
{
    if (m_graph.NodeCount() == 0) {
        return std::nullopt;
    }
    return m_graph.NearestNode(ToVec2(point));
}

TVec2 GraphEditorBehaviour::PositionOf(int node) const
{
    return m_graph.GetNode(node).GetPosition();
}

} // namespace ZKT::Core::GraphNavigation
