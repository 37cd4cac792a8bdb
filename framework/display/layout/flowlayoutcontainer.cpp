#include "framework/display/layout/flowlayoutcontainer.h"

#include "core/script/windowstyle.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr int kDefaultSize = 300;
constexpr float kDefaultSpacing = 10;

} // namespace

/// Lines are worked out as if they were horizontal: x runs along a line and y across it.
struct FlowLayoutContainer::Line {
    struct Entry {
        DisplayObject* child;
        float along;
        TVec2 size;
    };

    std::vector<Entry> entries;
    float thickness = 0;
};

void FlowLayoutContainer::SetBreak(const DisplayObject& child, bool on)
{
    if (child.GetParent() != this || IsBreak(child) == on) {
        return;
    }
    if (on) {
        m_breaks.insert(child.GetId());
    } else {
        m_breaks.erase(child.GetId());
    }
    MarkDirty();
}

void FlowLayoutContainer::SetSpacing(TVec2 spacing)
{
    m_spacing = spacing;
    MarkDirty();
}

void FlowLayoutContainer::InitFromLua(const TWindowStyle& style)
{
    LayoutContainer::InitFromLua(style);
    m_wrapContents = style.GetBool("wrapContents", true);
    m_size = {style.GetInt("w", kDefaultSize), style.GetInt("h", kDefaultSize)};
    if (const auto spacing = style.GetTable("spacing")) {
        m_spacing = {spacing->GetFloat("x", kDefaultSpacing), spacing->GetFloat("y", kDefaultSpacing)};
    }
    m_verticalAlign = static_cast<Alignment>(style.GetInt("verticalAlign"));
    m_horizontalAlign = static_cast<Alignment>(style.GetInt("horizontalAlign"));
    m_flowDirection = static_cast<FlowDirection>(style.GetInt("flowDirection"));
    MarkDirty();
}

void FlowLayoutContainer::RemoveAllChildren()
{
    LayoutContainer::RemoveAllChildren();
    m_breaks.clear();
}

void FlowLayoutContainer::PlaceChildren()
{
    if (m_flowDirection < FlowDirection::LeftToRight || m_flowDirection > FlowDirection::BottomUp) {
        for (const auto& child : GetChildren()) {
            PlaceChild(*child, {});
        }
        return;
    }
    float across = 0;
    for (const Line& line : BreakIntoLines()) {
        PlaceLine(line, across);
        across += line.thickness + Orient(m_spacing).y;
    }
}

bool FlowLayoutContainer::IsVertical() const
{
    return m_flowDirection == FlowDirection::TopDown || m_flowDirection == FlowDirection::BottomUp;
}

/// Converts between the container's axes and a line's, either way.
TVec2 FlowLayoutContainer::Orient(TVec2 vector) const
{
    return IsVertical() ? TVec2{vector.y, vector.x} : vector;
}

std::vector<FlowLayoutContainer::Line> FlowLayoutContainer::BreakIntoLines() const
{
    const float limit = Orient(ToVec2(m_size)).x;
    std::vector<Line> lines(1);
    float along = 0;
    bool afterBreak = false;
    for (const auto& child : GetChildren()) {
        const TVec2 size = Orient(MeasureChild(*child));
        if (m_wrapContents && (afterBreak || along + size.x > limit)) {
            lines.emplace_back();
            along = 0;
        }
        Line& line = lines.back();
        line.entries.push_back({child.get(), along, size});
        line.thickness = std::max(line.thickness, size.y);
        along += size.x + Orient(m_spacing).x;
        afterBreak = IsBreak(*child);
    }
    return lines;
}

void FlowLayoutContainer::PlaceLine(const Line& line, float across) const
{
    const float limit = Orient(ToVec2(m_size)).x;
    const bool mirrored =
        m_flowDirection == FlowDirection::RightToLeft || m_flowDirection == FlowDirection::BottomUp;
    const Alignment alignment = IsVertical() ? m_horizontalAlign : m_verticalAlign;
    for (const auto& [child, along, size] : line.entries) {
        const TVec2 corner{mirrored ? limit - size.x - along : along,
                           across + AlignmentOffset(alignment, line.thickness, size.y)};
        PlaceChild(*child, Orient(corner));
    }
}

} // namespace ZKT::Core
