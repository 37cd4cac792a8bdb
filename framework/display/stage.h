#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Core {

class BaseGameState;
class SimpleButton;

/// The root of one state's display tree, and the place where input enters it: mouse events go to the objects
/// that have captured the mouse or else down the tree, keys to the focus, Enter and Escape to two buttons.
class Stage : public DisplayObjectContainer {
    TF50_CLASS(Stage, DisplayObjectContainer);

public:
    explicit Stage(BaseGameState* owner = nullptr);

    BaseGameState* GetOwnerState() const { return m_owner; }
    /// Where any stage last saw the mouse move to.
    static TVec2 GetLastMousePosition();

    void SetFocus(InteractiveObject* object);
    InteractiveObject* GetFocus() const;
    /// The buttons that Enter and Escape click. Null clears; a button that is not on this stage is refused.
    void SetDefaultButton(SimpleButton* button);
    SimpleButton* GetDefaultButton() const;
    void SetCancelButton(SimpleButton* button);
    SimpleButton* GetCancelButton() const;

    /// While any object captures the mouse, no other sees mouse events. The earliest capture is asked first.
    void AddCapture(InteractiveObject& object);
    void RemoveCapture(const InteractiveObject& object);

    /// Drops every reference to an object that leaves the stage.
    void Forget(const DisplayObject& object);

    bool DispatchMouseUp(const TPoint& point) override;
    bool DispatchMouseDown(const TPoint& point) override;
    bool DispatchMouseMove(const TPoint& point) override;
    bool DispatchMouseOther(const TPoint& point) override;
    /// Every object hears it; then a container of this stage that is still dragged goes back where its drag
    /// began, and the captures are let go.
    void DispatchMouseCancel() override;
    bool OnKeyUp(int key) override;
    bool OnKeyDown(int key, int modifiers) override;
    bool OnChar(const TString& text) override;

private:
    bool IsMouseCaptured();
    bool DispatchToCaptures(MouseOperation dispatch, const TPoint& point);
    void DropDeafCaptures();

    BaseGameState* m_owner;
    ObjectRef<InteractiveObject> m_focus;
    ObjectRef<SimpleButton> m_defaultButton;
    ObjectRef<SimpleButton> m_cancelButton;
    std::vector<ObjectRef<InteractiveObject>> m_captures;
};

} // namespace ZKT::Core
