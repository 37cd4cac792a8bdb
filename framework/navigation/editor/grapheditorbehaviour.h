#pragma once

#include "core/foundation/rect.h"
#include "framework/object.h"

#include <memory>
#include <optional>

namespace TF50 {
class TClock;
class TTextGraphic;
} // namespace TF50

namespace ZKT::Core::GraphNavigation {

class NavGraph;

/// A mode of the graph editor, named by a line that blinks in the corner of the screen. This one only lists
/// the keys of the others. The handlers answer whether they used the event.
class GraphEditorBehaviour {
public:
    explicit GraphEditorBehaviour(NavGraph& graph);
    virtual ~GraphEditorBehaviour();

    virtual void Draw();
    virtual bool OnMouseDown(const TPoint& point);
    virtual bool OnSecondaryClick(const TPoint& point);
    virtual bool OnMouseOther(const TPoint& point);
    virtual bool OnKeyDown(int key, int modifiers);

protected:
    GraphEditorBehaviour(NavGraph& graph, const TString& line);

    NavGraph& GetGraph() const { return m_graph; }
    /// The node nearest to the point; none in an empty graph.
    std::optional<int> Pick(const TPoint& point) const;
    TVec2 PositionOf(int node) const;

private:
    NavGraph& m_graph;
    std::unique_ptr<TTextGraphic> m_line;
    std::shared_ptr<TClock> m_blinkClock;
};

} // namespace ZKT::Core::GraphNavigation
