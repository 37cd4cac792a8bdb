#include "framework/display/layout/layoutcontainer.h"

namespace ZKT::Core {
namespace {

/// Bounds are whole pixels. Taken as if the child lay at the origin, they do not depend on the fraction that
/// an earlier layout left in its position.
TRect BoundsAtOrigin(const DisplayObject& child)
{
    return child.GetBounds(TDrawInfo(-child.GetPosition()));
}

} // namespace

float AlignmentOffset(Alignment alignment, float room, float size)
{
    if (alignment == Alignment::Center) {
        return (room - size) / 2;
    }
    return alignment == Alignment::End ? room - size : 0;
}

void LayoutContainer::Layout()
{
    PlaceChildren();
    m_dirty = false;
}

void LayoutContainer::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    Layout();
}

void LayoutContainer::Update()
{
    if (m_dirty) {
        Layout();
    }
    DisplayObjectContainer::Update();
}

void LayoutContainer::InsertChild(std::unique_ptr<DisplayObject> child, int index)
{
    MarkDirty();
    DisplayObjectContainer::InsertChild(std::move(child), index);
}

std::unique_ptr<DisplayObject> LayoutContainer::RemoveChild(DisplayObject& child)
{
    if (child.GetParent() == this) {
        MarkDirty();
    }
    return DisplayObjectContainer::RemoveChild(child);
}

TVec2 LayoutContainer::MeasureChild(const DisplayObject& child)
{
    const TRect bounds = BoundsAtOrigin(child);
    return ToVec2({bounds.Width(), bounds.Height()});
}

void LayoutContainer::PlaceChild(DisplayObject& child, TVec2 corner)
{
    child.SetPosition(corner - ToVec2(BoundsAtOrigin(child).TopLeft()));
}

} // namespace ZKT::Core
