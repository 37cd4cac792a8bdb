#pragma once

#include "core/foundation/tasklist.h"
#include "core/script/windows/window.h"

#include <memory>
#include <vector>

namespace TF50 {

/// A layer of windows. Only the top layer gets input, and only its clock and its animations run.
class TModalWindow : public TWindow {
    TF50_CLASS(TModalWindow, TWindow);

public:
    TModalWindow();

    void Activate(bool active) override;

    const std::shared_ptr<TClock>& GetClock() const { return m_clock; }
    /// The animation tasks of the layer's windows.
    TTaskList& GetTaskList() { return m_tasks; }

    /// A tracked window is offered mouse events first, wherever the pointer is, and gets OnMouseLeave when
    /// the pointer leaves it.
    void AddTrackedWindow(TWindow* window);
    std::vector<std::shared_ptr<TWindow>> GetTrackedWindows();

    /// The window that has the keyboard focus whenever this layer is on top.
    void SetFocusWindow(TWindow* window);
    TWindow* GetFocusWindow() const;

private:
    std::shared_ptr<TClock> m_clock;
    TTaskList m_tasks;
    std::vector<std::weak_ptr<TWindow>> m_trackedWindows;
    std::weak_ptr<TWindow> m_focusWindow;
};

} // namespace TF50
