#pragma once

#include "framework/navigation/editor/grapheditorbehaviour.h"

#include <vector>

namespace ZKT::Core::GraphNavigation {

/// Each press places a node.
class StateGraphEditorAddNodes : public GraphEditorBehaviour {
public:
    explicit StateGraphEditorAddNodes(NavGraph& graph);

    bool OnMouseDown(const TPoint& point) override;
};

/// The first press picks a start node, and each further one draws the next edge of a chain.
class StateGraphEditorAddEdges : public GraphEditorBehaviour {
public:
    explicit StateGraphEditorAddEdges(NavGraph& graph);

    void Draw() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnSecondaryClick(const TPoint& point) override;

protected:
    StateGraphEditorAddEdges(NavGraph& graph, const TString& line) : GraphEditorBehaviour(graph, line) {}

    /// Acts on a pair of different nodes, and answers the start node of the next pair.
    virtual std::optional<int> ConnectNodes(int start, int picked);

private:
    std::optional<int> m_start;
};

/// Two presses remove the edge from the first node to the second.
class StateGraphEditorDeleteEdges : public StateGraphEditorAddEdges {
public:
    explicit StateGraphEditorDeleteEdges(NavGraph& graph);

protected:
    std::optional<int> ConnectNodes(int start, int picked) override;
};

/// Marks a start node and changes nothing: costs are edited in the saved file.
class StateGraphEditorSetEdgeCost : public StateGraphEditorAddEdges {
public:
    explicit StateGraphEditorSetEdgeCost(NavGraph& graph);

protected:
    std::optional<int> ConnectNodes(int start, int picked) override;
};

/// A press selects a node; the arrow keys move it and Delete removes it.
class StateGraphEditorMoveNode : public GraphEditorBehaviour {
public:
    explicit StateGraphEditorMoveNode(NavGraph& graph);
    ~StateGraphEditorMoveNode() override;

    void Draw() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnSecondaryClick(const TPoint& point) override;
    bool OnKeyDown(int key, int modifiers) override;

private:
    void DeleteSelected();

    std::optional<int> m_selected;
    std::unique_ptr<TTextGraphic> m_label;
};

/// Two presses show the cheapest way from the first node to the second.
class StateGraphEditorShowPath : public GraphEditorBehaviour {
public:
    explicit StateGraphEditorShowPath(NavGraph& graph);

    void Draw() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnSecondaryClick(const TPoint& point) override;

private:
    std::optional<int> m_start;
    std::vector<TVec2> m_path;
};

} // namespace ZKT::Core::GraphNavigation
