#include "framework/navigation/navgraph.h"

#include <algorithm>
#include <utility>

namespace ZKT::Core::GraphNavigation {
namespace {

constexpr float kOutOfReach = 10'000'000.0f;
constexpr size_t kTowardsCandidates = 3;

} // namespace

bool NavGraph::HasNode(int index) const
{
    return IsInRange(index) && m_nodes[index].GetIndex() != kInvalidNodeIndex;
}

int NavGraph::AddNode(NavGraphNode node)
{
    const int next = NextNodeIndex();
    if (IsInRange(node.GetIndex())) {
        m_nodes[node.GetIndex()] = node;
    } else {
        node.SetIndex(next);
        m_nodes.push_back(node);
        m_edges.emplace_back();
    }
    return next;
}

void NavGraph::InvalidateNode(int index)
{
    if (IsInRange(index)) {
        m_nodes[index].SetIndex(kInvalidNodeIndex);
        DropDanglingEdges();
    }
}

void NavGraph::RemoveNodeAndRenumber(int index)
{
    if (!IsInRange(index)) {
        return;
    }
    InvalidateNode(index);
    m_nodes.erase(m_nodes.begin() + index);
    m_edges.erase(m_edges.begin() + index);

    const auto renumber = [index](int other) { return other > index ? other - 1 : other; };
    for (NavGraphNode& node : m_nodes) {
        node.SetIndex(renumber(node.GetIndex()));
    }
    for (auto& edges : m_edges) {
        for (GraphEdge& edge : edges) {
            edge.SetFrom(renumber(edge.GetFrom()));
            edge.SetTo(renumber(edge.GetTo()));
        }
    }
}

std::span<const GraphEdge> NavGraph::GetEdges(int from) const
{
    return IsInRange(from) ? m_edges[from] : std::span<const GraphEdge>();
}

const GraphEdge* NavGraph::FindEdge(int from, int to) const
{
    const auto edges = GetEdges(from);
    const auto found = std::ranges::find(edges, to, &GraphEdge::GetTo);
    return found != edges.end() ? &*found : nullptr;
}

GraphEdge* NavGraph::FindEdge(int from, int to)
{
    return const_cast<GraphEdge*>(std::as_const(*this).FindEdge(from, to));
}

void NavGraph::AddEdge(const GraphEdge& edge)
{
    if (HasNode(edge.GetFrom()) && HasNode(edge.GetTo()) && IsNewEdge(edge.GetFrom(), edge.GetTo())) {
        m_edges[edge.GetFrom()].push_back(edge);
    }
}

void NavGraph::RemoveEdge(int from, int to)
{
    if (IsInRange(from)) {
        std::erase_if(m_edges[from], [to](const GraphEdge& edge) { return edge.GetTo() == to; });
    }
}

void NavGraph::SetEdgeCost(int from, int to, double cost)
{
    if (GraphEdge* const edge = FindEdge(from, to)) {
        edge->SetCost(cost);
    }
}

void NavGraph::DropDanglingEdges()
{
    const auto dangles = [this](const GraphEdge& edge) {
        return !HasNode(edge.GetFrom()) || !HasNode(edge.GetTo());
    };
    for (auto& edges : m_edges) {
        std::erase_if(edges, dangles);
    }
}

int NavGraph::NearestNode(TVec2 point) const
{
    const std::vector<int> nodes = NodesByDistance(point);
    return nodes.empty() ? 0 : nodes.front();
}

int NavGraph::NearestNodeTowards(TVec2 start, TVec2 end) const
{
    std::vector<int> candidates = NodesByDistance(start);
    if (candidates.empty()) {
        return 0;
    }
    candidates.resize(std::min(candidates.size(), kTowardsCandidates));
    return std::ranges::min(candidates, {},
                            [&](int node) { return Distance(m_nodes[node].GetPosition(), end); });
}

/// The nodes within reach, nearest first.
std::vector<int> NavGraph::NodesByDistance(TVec2 point) const
{
    const auto distanceTo = [&](int node) { return Distance(point, m_nodes[node].GetPosition()); };
    std::vector<int> nodes;
    for (int node = 0; node < NodeCount(); ++node) {
        if (distanceTo(node) < kOutOfReach) {
            nodes.push_back(node);
        }
    }
    std::ranges::stable_sort(nodes, {}, distanceTo);
    return nodes;
}

} // namespace ZKT::Core::GraphNavigation
