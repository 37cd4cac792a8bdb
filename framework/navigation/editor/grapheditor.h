#pragma once

#include "core/foundation/drawinfo.h"
#include "framework/object.h"

#include <memory>

namespace ZKT::Core::GraphNavigation {

class GraphEditorBehaviour;
class NavGraph;

/// A developer's tool for building a navigation graph on top of a screen. Letter keys choose its mode, and
/// Ctrl+S saves the graph to the desktop. The handlers answer whether they used the event.
class GraphEditor {
public:
    static constexpr const char* kSaveFileName = "desktop:editedgraph.xml";

    /// The graph must outlive the editor.
    explicit GraphEditor(NavGraph& graph);
    ~GraphEditor();

    void Draw(const TDrawInfo& info);
    bool OnKeyDown(int key, int modifiers);
    bool OnMouseDown(const TPoint& point);
    /// Where the mode has no use for the click, the labels change between white and black.
    bool OnSecondaryClick(const TPoint& point);
    bool OnMouseOther(const TPoint& point);

    void SetBehaviour(std::unique_ptr<GraphEditorBehaviour> mode);

private:
    void DrawGraph(const TDrawInfo& info) const;

    NavGraph& m_graph;
    std::unique_ptr<GraphEditorBehaviour> m_mode;
    bool m_blackLabels = false;
};

} // namespace ZKT::Core::GraphNavigation
