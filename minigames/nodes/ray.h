#pragma once

#include "minigames/nodes/draggablenode.h"

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::NodesMG {

/// The beam between two nodes. It shows the middle of its texture, which must be as wide as it can get long.
class Ray : public Core::DisplayObjectContainer {
    TF50_CLASS(Ray, DisplayObjectContainer);

public:
    Ray(DraggableNode& from, DraggableNode& to);

    /// Follows the nodes to where they are now.
    void Refresh();
    bool Meets(const Disc& disc) const;

private:
    Core::ObjectRef<DraggableNode> m_from;
    Core::ObjectRef<DraggableNode> m_to;
    Core::Bitmap& m_beam;
    int m_textureWidth = 0;
};

} // namespace ZKT::NodesMG
