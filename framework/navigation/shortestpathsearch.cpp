#include "framework/navigation/shortestpathsearch.h"

#include "framework/navigation/indexedminheap.h"

#include <algorithm>

namespace ZKT::Core::GraphNavigation {
namespace {

enum class Progress { Unreached, Queued, Settled };

double CostOf(const GraphEdge& edge, const NavGraph& graph)
{
    return edge.GetCost() *
           Distance(graph.GetNode(edge.GetFrom()).GetPosition(), graph.GetNode(edge.GetTo()).GetPosition());
}

} // namespace

ShortestPathSearch::ShortestPathSearch(const NavGraph& graph, int source, int target)
    : m_predecessors(graph.NodeCount(), kInvalidNodeIndex), m_target(target)
{
    if (!graph.HasNode(source) || !graph.HasNode(target)) {
        return;
    }
    std::vector<double> costs(graph.NodeCount(), 0.0);
    std::vector<Progress> progress(graph.NodeCount(), Progress::Unreached);
    IndexedMinHeap queue(costs);
    queue.Insert(source);
    while (!queue.IsEmpty()) {
        const int node = queue.PopMin();
        if (node == target) {
            m_found = true;
            return;
        }
        progress[node] = Progress::Settled;
        for (const GraphEdge& edge : graph.GetEdges(node)) {
            const int next = edge.GetTo();
            const double cost = costs[node] + CostOf(edge, graph);
            if (progress[next] == Progress::Unreached) {
                progress[next] = Progress::Queued;
                costs[next] = cost;
                m_predecessors[next] = node;
                queue.Insert(next);
            } else if (progress[next] == Progress::Queued && cost < costs[next]) {
                costs[next] = cost;
                m_predecessors[next] = node;
                queue.DecreaseKey(next);
            }
        }
    }
}

std::vector<int> ShortestPathSearch::NodePath() const
{
    if (!m_found) {
        return {};
    }
    std::vector<int> nodes;
    for (int node = m_target; node != kInvalidNodeIndex; node = m_predecessors[node]) {
        nodes.push_back(node);
    }
    std::ranges::reverse(nodes);
    return nodes;
}

bool FindPath(const NavGraph& graph, TVec2 from, TVec2 to, std::vector<TVec2>& path)
{
    path.clear();
    for (const int node :
         ShortestPathSearch(graph, graph.NearestNode(from), graph.NearestNode(to)).NodePath()) {
        path.push_back(graph.GetNode(node).GetPosition());
    }
    if (path.empty()) {
        return false;
    }
    path.push_back(to);
    return true;
}

} // namespace ZKT::Core::GraphNavigation
