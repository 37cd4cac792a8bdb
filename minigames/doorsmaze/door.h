#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/doorsmaze/maze.h"

namespace ZKT::DoorsMaze {

/// A door of the door maze. Its pictures "doorOpenContainer" and "doorClosedContainer" are drawn for corner
/// 0, and the door turns them to its own corner. Scripts know it as "DoorsMazeDoor".
class Door : public Core::DisplayObjectContainer {
    TF50_CLASS(Door, DisplayObjectContainer);

public:
    const DoorState& GetState() const { return m_state; }
    void Show(bool open);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override {}

private:
    DoorState m_state;
    Core::ObjectRef<DisplayObject> m_openPicture;
    Core::ObjectRef<DisplayObject> m_closedPicture;
};

} // namespace ZKT::DoorsMaze
