#include "core/script/windows/mouserouter.h"

#include "core/foundation/platform.h"
#include "core/script/windows/modalwindow.h"

#include <algorithm>
#include <ranges>

namespace TF50 {

namespace {

bool IsShown(const TWindow& window)
{
    return window.HasFlag(WindowFlag::Visible) && (!window.GetParent() || IsShown(*window.GetParent()));
}

bool IsAt(const TWindow& window, const TPoint& point)
{
    return IsShown(window) && window.GetScreenRect().Contains(point);
}

/// The innermost, topmost window at the point; the given one when no child is there.
TWindow& FindWindowAt(TWindow& window, const TPoint& point)
{
    for (const auto& child : window.GetChildren() | std::views::reverse) {
        if (IsAt(*child, point)) {
            return FindWindowAt(*child, point);
        }
    }
    return window;
}

void FocusClickedWindow(TModalWindow& layer, const TPoint& point)
{
    for (TWindow* window = &FindWindowAt(layer, point); window != layer.GetParent();
         window = window->GetParent()) {
        if (window->HasFlag(WindowFlag::FocusOnClick)) {
            layer.SetFocusWindow(window);
            return;
        }
    }
}

} // namespace

void TMouseRouter::Route(TModalWindow& layer, const TEvent& event)
{
    MovePointer(layer, event.point);
    m_restingSince.reset();
    switch (event.type) {
    case EventType::MouseDown:
        FocusClickedWindow(layer, event.point);
        Offer(layer, Reach::Inside, &TWindow::OnMouseDown);
        break;
    case EventType::MouseButton:
        Offer(layer, Reach::Inside, [&event](TWindow& window, const TPoint& point) {
            return window.OnMouseButton(point, static_cast<MouseButton>(event.parameter));
        });
        break;
    case EventType::MouseUp:
        Offer(layer, Reach::Anywhere, &TWindow::OnMouseUp);
        break;
    case EventType::MouseCancel:
        Offer(layer, Reach::Anywhere, [](TWindow& window, const TPoint&) { return window.OnMouseCancel(); });
        break;
    case EventType::MouseMove:
        m_restingSince = TPlatform::GetTimer();
        Offer(layer, Reach::Anywhere, &TWindow::OnMouseMove);
        break;
    default:
        break;
    }
}

void TMouseRouter::Update(TModalWindow& layer)
{
    if (m_restingSince && TPlatform::GetTimer() - *m_restingSince >= kHoverDelayMs) {
        m_restingSince.reset();
        Offer(layer, Reach::Inside, &TWindow::OnMouseHover);
    }
}

void TMouseRouter::Leave()
{
    m_restingSince.reset();
    SetEnteredWindows({});
}

void TMouseRouter::Offer(TModalWindow& layer, Reach reach, const Handler& handler) const
{
    // The receivers are settled and held beforehand, because a handler may change the tree.
    Windows receivers = layer.GetTrackedWindows();
    std::erase_if(receivers, [&](const auto& window) {
        return reach == Reach::Inside ? !IsAt(*window, m_pointer) : !IsShown(*window);
    });
    for (TWindow* window = &FindWindowAt(layer, m_pointer); window != layer.GetParent();
         window = window->GetParent()) {
        if (auto handle = window->shared_from_this(); std::ranges::count(receivers, handle) == 0) {
            receivers.push_back(std::move(handle));
        }
    }

    for (const auto& window : receivers) {
        if (window->IsWithin(layer) && handler(*window, window->ScreenToLocal(m_pointer))) {
            return;
        }
    }
}

void TMouseRouter::MovePointer(TModalWindow& layer, const TPoint& point)
{
    m_pointer = point;
    Windows entered = layer.GetTrackedWindows();
    std::erase_if(entered, [&](const auto& window) { return !IsAt(*window, point); });
    SetEnteredWindows(entered);
}

void TMouseRouter::SetEnteredWindows(const Windows& entered)
{
    const auto before = std::exchange(m_entered, {entered.begin(), entered.end()});
    for (const auto& weak : before) {
        const auto window = weak.lock();
        if (window && std::ranges::count(entered, window) == 0) {
            window->OnMouseLeave();
        }
    }
}

} // namespace TF50
