#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::BelongingsMG {

class DrawerBox;

/// A thing that lies in a drawer until the player drags it into its basket. The game builds it from the
/// level's "belongingGroups"; its pictures are its children.
class Belonging : public Core::DisplayObjectContainer {
    TF50_CLASS(Belonging, DisplayObjectContainer);

public:
    DrawerBox* GetDrawer() const;
    void SetDrawer(DrawerBox* drawer);
    /// Remembers where it lies now, to come back there when it is let go of anywhere but in its basket.
    void KeepHome() { m_home = GetDrawInfo(); }
    void ReturnHome() { GetDrawInfo() = m_home; }
    /// Draws its pictures this far to the side of its own position, where it lies among the other things of
    /// its basket. While it is carried they are centred on it, so that where it is let go of is where it
    /// shows.
    void DrawAside(float x);

    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;

private:
    TDrawInfo m_home;
    Core::ObjectRef<DrawerBox> m_drawer;
};

} // namespace ZKT::BelongingsMG
