#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::BelongingsMG {

class Belonging;

/// A drawer of the chest, which may hold one belonging. Its pictures are told to play "Open" and "Close"; as
/// animated images play their one animation whatever it is called, the drawer also shows its children named
/// "open" only while it is open, and those named "closed" only while it is closed. Scripts know it as
/// "MGDrawerBox".
class DrawerBox : public Core::DisplayObjectContainer {
    TF50_CLASS(DrawerBox, DisplayObjectContainer);

public:
    bool IsOpen() const { return m_open; }
    Belonging* GetItem() const;
    void SetItem(Belonging* item);

    /// Shows what the drawer holds. Nothing happens to a drawer that is open already.
    void Open();
    /// Hides what the drawer holds. Nothing happens to a drawer that is closed already.
    void Close();

    void PostChildrenInit(const TWindowStyle& style) override;
    bool OnMouseDown(const TPoint& point) override;

private:
    void ShowLook();

    bool m_open = false;
    Core::ObjectRef<Belonging> m_item;
};

} // namespace ZKT::BelongingsMG
