#pragma once

#include "framework/display/displayobject.h"
#include "framework/objectref.h"

namespace ZKT::Nuvra {

/// Eases a display object up and down between the height at which it was laid out and a closed one.
class Slide {
public:
    /// Takes the object's present height as the open one, and closes it at once. It may be null.
    void Bind(Core::DisplayObject* object, float closedY);
    void MoveTo(bool open);
    /// One frame of the motion; true in the frame in which it ends.
    bool Step();

private:
    Core::ObjectRef<Core::DisplayObject> m_object;
    float m_openY = 0;
    float m_closedY = 0;
    float m_targetY = 0;
    bool m_moving = false;
};

} // namespace ZKT::Nuvra
