#pragma once

#include "core/foundation/animtask.h"
#include "core/foundation/classid.h"
#include "core/foundation/rect.h"
#include "core/foundation/tstring.h"
#include "core/platform/input.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TF50 {

class TClock;
class TModalWindow;
class TWindowStyle;
struct TMessage;

enum class WindowFlag : uint32_t {
    /// A window without it is neither drawn nor under the pointer, and nor are its children.
    Visible = 1,
    /// A left press on the window, or on a child without this flag, gives it the keyboard focus.
    FocusOnClick = 2,
};

/// A rectangle of the screen that draws itself and takes input; a node of the window tree. Its parent owns
/// it, by shared handle so that the dispatch can keep a window alive while that closes itself.
class TWindow : public std::enable_shared_from_this<TWindow> {
    TF50_ROOT_CLASS(TWindow);

public:
    static constexpr int kAnyDepth = -1;

    TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;
    virtual ~TWindow();

    /// The window's modal layer became, or ceased to be, the top one.
    virtual void Activate(bool active);
    /// Reads "name", "x", "y", "w", "h" and "visible". The window is in its parent by then, and as large as
    /// that unless it says otherwise.
    virtual void Init(const TWindowStyle& style);
    /// Completes the window once its children exist.
    virtual void PostChildrenInit(const TWindowStyle& style);

    /// Called before and after the children draw, with the viewport and the clip set to the window.
    virtual void Draw() {}
    virtual void PostDraw() {}
    /// Draws the window and its visible children, first to last, into the current frame or render target.
    void DrawTree();

    virtual void AddChild(std::shared_ptr<TWindow> child);
    virtual void RemoveChild(TWindow& child);
    const std::vector<std::shared_ptr<TWindow>>& GetChildren() const { return m_children; }
    TWindow* GetParent() const { return m_parent; }
    /// The window itself if it has the name, else the first such descendant, depth first; null when none.
    TWindow* FindChild(const TString& name, int depth = kAnyDepth);
    /// Whether this is the other window or lies inside it.
    bool IsWithin(const TWindow& other) const;

    /// The nearest modal layer from this window up, and that layer's clock; null outside the tree.
    TModalWindow* GetModal();
    std::shared_ptr<TClock> GetClock();

    /// The modal layer above this one has closed.
    virtual void OnModalPopped() {}
    /// True takes the message; otherwise it goes on to the parent.
    virtual bool OnMessage(const TMessage& message);

    /// Calls OnAnimate at this period while the window's modal layer is the top one.
    void StartAnimation(uint32_t periodMs, Repeat mode = Repeat::CatchUp);
    /// False ends the animation.
    virtual bool OnAnimate() { return true; }

    /// Has the window's modal layer offer it mouse events first, and tell it when the pointer leaves.
    virtual void TrackMouse();

    /// Points count from the window's top left corner. True consumes the event; otherwise it goes on to the
    /// parent.
    virtual bool OnMouseDown(const TPoint& point);
    /// Any button but the left one, or the wheel.
    virtual bool OnMouseButton(const TPoint& point, MouseButton button);
    virtual bool OnMouseUp(const TPoint& point);
    virtual bool OnMouseMove(const TPoint& point);
    virtual bool OnMouseLeave();
    /// The press was cut off and will have no release: what it took up goes back as it was. Every window that
    /// is offered mouse events hears it, whatever it answers.
    virtual bool OnMouseCancel();
    /// The pointer has come to rest.
    virtual bool OnMouseHover(const TPoint& point);
    virtual bool OnChar(const TString& text);
    virtual bool OnKeyDown(int key, int modifiers);
    virtual bool OnKeyUp(int key);
    virtual void OnFocusGained(TWindow* previous);
    virtual void OnFocusLost() {}
    virtual void OnFlagsChanged() {}

    const TString& GetName() const { return m_name; }
    void SetName(const TString& name) { m_name = name; }

    bool HasFlag(WindowFlag flag) const { return (m_flags & static_cast<uint32_t>(flag)) != 0; }
    void SetFlag(WindowFlag flag, bool on = true);

    /// The position counts from the parent's top left corner.
    const TPoint& GetPosition() const { return m_position; }
    void SetPosition(const TPoint& position);
    void SetPosition(int x, int y) { SetPosition(TPoint{x, y}); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    void SetSize(int width, int height);
    TRect GetScreenRect() const;
    TPoint ScreenToLocal(const TPoint& point) const;

private:
    class AnimationTask;

    TString m_name;
    TWindow* m_parent = nullptr;
    std::vector<std::shared_ptr<TWindow>> m_children;
    TPoint m_position{};
    int m_width = 0;
    int m_height = 0;
    uint32_t m_flags = static_cast<uint32_t>(WindowFlag::Visible);
    TScopedTask<TAnimTask> m_animation;
};

} // namespace TF50
