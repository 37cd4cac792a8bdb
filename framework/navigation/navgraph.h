#pragma once

#include "framework/navigation/graphedge.h"

#include <span>
#include <vector>

namespace ZKT::Core::GraphNavigation {

/// A directed graph of points on the screen. Graphs are placed by hand and small, so every query is a scan.
class NavGraph {
public:
    /// Counts the invalidated nodes too.
    int NodeCount() const { return static_cast<int>(m_nodes.size()); }
    int NextNodeIndex() const { return NodeCount(); }
    bool HasNode(int index) const;
    /// `index` must lie below `NodeCount`.
    NavGraphNode& GetNode(int index) { return m_nodes[index]; }
    const NavGraphNode& GetNode(int index) const { return m_nodes[index]; }

    /// Overwrites the node of that index or else appends a new one. Answers what `NextNodeIndex` was before.
    int AddNode(NavGraphNode node);
    /// Drops a node's edges and marks it invalid; the other nodes keep their indices.
    void InvalidateNode(int index);
    /// Erases a node and its edges; the nodes after it move down.
    void RemoveNodeAndRenumber(int index);

    /// The edges that leave a node, oldest first; none for an index outside the graph.
    std::span<const GraphEdge> GetEdges(int from) const;
    const GraphEdge* FindEdge(int from, int to) const;
    GraphEdge* FindEdge(int from, int to);
    bool HasEdge(int from, int to) const { return HasNode(from) && HasNode(to) && !IsNewEdge(from, to); }
    bool IsNewEdge(int from, int to) const { return FindEdge(from, to) == nullptr; }

    /// Ignores an edge that exists already, or whose ends do not.
    void AddEdge(const GraphEdge& edge);
    void RemoveEdge(int from, int to);
    void SetEdgeCost(int from, int to, double cost);
    /// Removes the edges that touch an invalid node.
    void DropDanglingEdges();

    /// The first of the nearest nodes, valid or not; 0 in an empty graph.
    int NearestNode(TVec2 point) const;
    /// Of the three nodes nearest to `start`, the one nearest to `end`.
    int NearestNodeTowards(TVec2 start, TVec2 end) const;

private:
    bool IsInRange(int index) const { return index >= 0 && index < NodeCount(); }
    std::vector<int> NodesByDistance(TVec2 point) const;

    std::vector<NavGraphNode> m_nodes;
    std::vector<std::vector<GraphEdge>> m_edges; // by the node that they leave
};

} // namespace ZKT::Core::GraphNavigation
