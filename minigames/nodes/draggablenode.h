#pragma once

#include "minigames/nodes/node.h"

namespace ZKT::NodesMG {

/// An end of rays, which the player drags about unless it is disabled. Scripts know it as "MGDraggableNode".
class DraggableNode : public Node {
    TF50_CLASS(DraggableNode, Node);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    void SetEnabled(bool enabled) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    /// The stud in hand goes back where it stood, and the threads with it.
    void OnMouseCancel() override;

private:
    Core::ObjectRef<DisplayObject> m_enabledImage;
    Core::ObjectRef<DisplayObject> m_disabledImage;
};

} // namespace ZKT::NodesMG
