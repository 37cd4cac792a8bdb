#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <map>

namespace ZKT::Core {

/// A container whose children slide to the rim of an ellipse, toward the mouse or away from it, like the
/// pupils of a portrait. Only the children that its script table describes move.
class MouseFollowerBitmap : public DisplayObjectContainer {
    TF50_CLASS(MouseFollowerBitmap, DisplayObjectContainer);

public:
    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;

private:
    TVec2 OffsetFor(TVec2 toMouse) const;
    void MoveChildren(TVec2 offset);

    TVec2 m_radii;
    TPoint m_lastMouse;
    std::map<ObjectId, TVec2> m_homes;
    bool m_follow = true;
};

} // namespace ZKT::Core
