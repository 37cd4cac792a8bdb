#pragma once

#include "framework/navigation/navgraph.h"

#include <vector>

namespace ZKT::Core::GraphNavigation {

/// Dijkstra's search for the cheapest way between two nodes, where an edge costs its length times its cost.
class ShortestPathSearch {
public:
    ShortestPathSearch(const NavGraph& graph, int source, int target);

    /// The nodes from the source to the target; none when there is no way.
    std::vector<int> NodePath() const;

private:
    std::vector<int> m_predecessors;
    int m_target;
    bool m_found = false;
};

/// The way between the nodes nearest to two points, followed by `to` itself. False, with an empty path, when
/// there is none.
bool FindPath(const NavGraph& graph, TVec2 from, TVec2 to, std::vector<TVec2>& path);

} // namespace ZKT::Core::GraphNavigation
