#pragma once

#include "framework/display/displayobject.h"

namespace ZKT::Core {

/// A display object that takes input. Mouse points are in the coordinates of the stage, and a handler answers
/// true when it has consumed the event.
class InteractiveObject : public DisplayObject {
    TF50_CLASS(InteractiveObject, DisplayObject);

public:
    void InitFromLua(const TWindowStyle& style) override;

    virtual void SetEnabled(bool enabled);
    virtual bool IsEnabled() const;

    /// Offer an event: it reaches the matching handler when the object is enabled and visible.
    virtual bool DispatchMouseUp(const TPoint& point);
    virtual bool DispatchMouseDown(const TPoint& point);
    virtual bool DispatchMouseMove(const TPoint& point);
    virtual bool DispatchMouseOther(const TPoint& point);

    /// The handlers hear events wherever they happen; hit testing is up to them.
    virtual bool OnMouseUp(const TPoint& point);
    virtual bool OnMouseDown(const TPoint& point);
    virtual bool OnMouseMove(const TPoint& point);
    virtual bool OnMouseOther(const TPoint& point);
    /// The press that the left button held was cut off, as the focus went or the game's time stopped, and no
    /// release will come for it. An object that the press took up puts it back as it stood before the press,
    /// and counts no move. Every object hears it, whether it takes input or not.
    virtual void DispatchMouseCancel();
    virtual void OnMouseCancel();
    /// The stage took the mouse away, because the object was hidden or disabled when the release came.
    virtual void OnCaptureLost();

    /// Keys and typed characters go to the stage's focus.
    virtual bool OnKeyUp(int key);
    virtual bool OnKeyDown(int key, int modifiers);
    virtual bool OnChar(const TString& text);
    virtual bool HandleText(const TString& text);
    virtual void OnFocusGained(InteractiveObject* previous);
    virtual void OnFocusLost(InteractiveObject* next);

    /// Enabled and visible, whatever the ancestors are.
    bool TakesInput() const { return IsEnabled() && IsVisible(); }

protected:
    /// One of the four dispatch operations, or one of the four handlers.
    using MouseOperation = bool (InteractiveObject::*)(const TPoint&);

    InteractiveObject() = default;

private:
    bool m_enabled = true;
};

} // namespace ZKT::Core
