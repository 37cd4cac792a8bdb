#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Core {

/// Where a child sits in the room it is given, along one axis. Scripts use these numbers, and any other
/// counts as `Start`.
enum class Alignment { Start = 0, Center = 1, End = 2 };

/// How far from the start of `room` something of that size lies.
float AlignmentOffset(Alignment alignment, float room, float size);

/// A container that positions its children, and never scales or clips them. It does so once they have been
/// built, and again in the first update after a change.
class LayoutContainer : public DisplayObjectContainer {
    TF50_CLASS(LayoutContainer, DisplayObjectContainer);

public:
    void Layout();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    std::unique_ptr<DisplayObject> RemoveChild(DisplayObject& child) override;

protected:
    /// The size of a child's bounds.
    static TVec2 MeasureChild(const DisplayObject& child);
    /// Puts the top-left corner of a child's bounds on a point.
    static void PlaceChild(DisplayObject& child, TVec2 corner);

    virtual void PlaceChildren() = 0;
    void InsertChild(std::unique_ptr<DisplayObject> child, int index) override;
    void MarkDirty() { m_dirty = true; }

    /// Stores a value that the layout depends on.
    template <class T>
    void Change(T& setting, const T& value)
    {
        if (setting != value) {
            setting = value;
            MarkDirty();
        }
    }

private:
    bool m_dirty = true;
};

} // namespace ZKT::Core
