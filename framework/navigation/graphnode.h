#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"

namespace ZKT::Core::GraphNavigation {

/// The index of a node that has been taken out of its graph, and of an edge's missing end.
inline constexpr int kInvalidNodeIndex = -1;

/// A numbered node of a graph.
class GraphNode {
public:
    explicit GraphNode(int index) : m_index(index) {}

    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

private:
    int m_index;
};

/// A node at a point of the screen.
class NavGraphNode : public GraphNode {
public:
    NavGraphNode(int index, TVec2 position) : GraphNode(index), m_position(position) {}

    TVec2 GetPosition() const { return m_position; }
    void SetPosition(TVec2 position) { m_position = position; }

private:
    TVec2 m_position;
};

} // namespace ZKT::Core::GraphNavigation
