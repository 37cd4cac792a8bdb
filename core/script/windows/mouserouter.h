#pragma once

#include "core/foundation/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace TF50 {

class TModalWindow;
class TWindow;

/// Takes mouse events to the windows of a modal layer: first to the tracked ones, then to the window under
/// the pointer and up through its parents, until one consumes the event.
class TMouseRouter {
public:
    /// How long the pointer must rest before it hovers.
    static constexpr uint32_t kHoverDelayMs = 500;

    void Route(TModalWindow& layer, const TEvent& event);
    /// Reports the hover, once it is due.
    void Update(TModalWindow& layer);
    /// The pointer has left all windows, or their layer no longer gets input.
    void Leave();

private:
    using Windows = std::vector<std::shared_ptr<TWindow>>;
    using Handler = std::function<bool(TWindow& window, const TPoint& localPoint)>;

    /// A press counts only for a tracked window that it falls in; a drag goes on outside it.
    enum class Reach { Inside, Anywhere };

    void Offer(TModalWindow& layer, Reach reach, const Handler& handler) const;
    void MovePointer(TModalWindow& layer, const TPoint& point);
    void SetEnteredWindows(const Windows& entered);

    TPoint m_pointer;
    std::optional<uint32_t> m_restingSince;
    /// The tracked windows that the pointer is in.
    std::vector<std::weak_ptr<TWindow>> m_entered;
};

} // namespace TF50
