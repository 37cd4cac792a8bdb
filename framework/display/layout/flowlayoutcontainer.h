#pragma once

#include "framework/display/layout/layoutcontainer.h"

#include <set>
#include <vector>

namespace ZKT::Core {

/// Scripts use these numbers. Any other piles the children up at the origin.
enum class FlowDirection { LeftToRight = 0, TopDown = 1, RightToLeft = 2, BottomUp = 3 };

/// Lines its children up in their drawing order, and starts a new line where the next one does not fit or
/// after a break. Scripts know it as "ZktFlowLayoutContainer".
class FlowLayoutContainer : public LayoutContainer {
    TF50_CLASS(FlowLayoutContainer, LayoutContainer);

public:
    /// Whether a line ends after this child. The mark outlasts the child's removal.
    void SetBreak(const DisplayObject& child, bool on);
    bool IsBreak(const DisplayObject& child) const { return m_breaks.contains(child.GetId()); }

    /// The gaps between neighbours and between lines.
    TVec2 GetSpacing() const { return m_spacing; }
    void SetSpacing(TVec2 spacing);
    void SetSpacing(float x, float y) { SetSpacing({x, y}); }
    /// Without wrapping there is one line, breaks or not.
    bool GetWrapContents() const { return m_wrapContents; }
    void SetWrapContents(bool wrap) { Change(m_wrapContents, wrap); }
    /// Limits the length of the lines, not their number.
    void SetSize(int width, int height) { Change(m_size, {width, height}); }
    int GetWidth() const { return m_size.x; }
    int GetHeight() const { return m_size.y; }
    FlowDirection GetFlowDirection() const { return m_flowDirection; }
    void SetFlowDirection(FlowDirection direction) { Change(m_flowDirection, direction); }

    void InitFromLua(const TWindowStyle& style) override;
    void RemoveAllChildren() override;

protected:
    void PlaceChildren() override;

private:
    struct Line;

    bool IsVertical() const;
    TVec2 Orient(TVec2 vector) const;
    std::vector<Line> BreakIntoLines() const;
    void PlaceLine(const Line& line, float across) const;

    std::set<ObjectId> m_breaks;
    TVec2 m_spacing{10, 10};
    TPoint m_size{300, 300};
    FlowDirection m_flowDirection = FlowDirection::LeftToRight;
    Alignment m_horizontalAlign = Alignment::Start; // within the lines of a vertical flow
    Alignment m_verticalAlign = Alignment::Start;   // within those of a horizontal one
    bool m_wrapContents = true;
};

} // namespace ZKT::Core
