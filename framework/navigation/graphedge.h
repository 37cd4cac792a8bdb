#pragma once

#include "framework/navigation/graphnode.h"

namespace ZKT::Core::GraphNavigation {

/// A one-way link between two nodes. Its cost is a factor on its length.
class GraphEdge {
public:
    GraphEdge() = default;
    GraphEdge(int from, int to, double cost = 1.0) : m_from(from), m_to(to), m_cost(cost) {}

    int GetFrom() const { return m_from; }
    int GetTo() const { return m_to; }
    double GetCost() const { return m_cost; }
    void SetFrom(int from) { m_from = from; }
    void SetTo(int to) { m_to = to; }
    void SetCost(double cost) { m_cost = cost; }

private:
    int m_from = kInvalidNodeIndex;
    int m_to = kInvalidNodeIndex;
    double m_cost = 1.0;
};

} // namespace ZKT::Core::GraphNavigation
