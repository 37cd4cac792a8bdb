#include "core/script/windows/modalwindow.h"

#include "core/foundation/clock.h"
#include "core/script/windows/windowmanager.h"

#include <algorithm>

namespace TF50 {

TModalWindow::TModalWindow() : m_clock(TClock::Create()) {}

void TModalWindow::Activate(bool active)
{
    if (active) {
        m_clock->Resume();
    } else {
        m_clock->Pause();
    }
    TWindow::Activate(active);
}

void TModalWindow::AddTrackedWindow(TWindow* window)
{
    const auto isSame = [window](const auto& tracked) { return tracked.lock().get() == window; };
    if (window && std::ranges::none_of(m_trackedWindows, isSame)) {
        m_trackedWindows.push_back(window->weak_from_this());
    }
}

std::vector<std::shared_ptr<TWindow>> TModalWindow::GetTrackedWindows()
{
    std::erase_if(m_trackedWindows, [](const auto& tracked) { return tracked.expired(); });
    return {m_trackedWindows.begin(), m_trackedWindows.end()};
}

void TModalWindow::SetFocusWindow(TWindow* window)
{
    m_focusWindow = window ? window->weak_from_this() : std::weak_ptr<TWindow>();
    TWindowManager* manager = TWindowManager::Instance();
    if (manager && manager->GetTopModal() == this) {
        manager->SetFocus(window);
    }
}

TWindow* TModalWindow::GetFocusWindow() const
{
    return m_focusWindow.lock().get();
}

} // namespace TF50
