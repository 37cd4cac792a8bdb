#pragma once

#include "core/foundation/rect.h"
#include "core/platform/display.h"

#include <memory>
#include <optional>

namespace TF50 {

class DisplayWindow;
class TTexture;

/// What the pointer looks like: a texture, one of the desktop's shapes, or nothing. The game states its wish
/// on every mouse move, so the window hears only of changes.
class TMouseCursor {
public:
    explicit TMouseCursor(DisplayWindow& window) : m_window(window) {}

    void SetTexture(std::shared_ptr<TTexture> texture, TPoint hotSpot);
    void UseTexture(bool use);
    void SetShape(SystemCursor shape);

    const std::shared_ptr<TTexture>& GetTexture() const { return m_texture; }
    TPoint GetHotSpot() const { return m_hotSpot; }

private:
    void ShowTexture();

    DisplayWindow& m_window;
    std::shared_ptr<TTexture> m_texture;
    TPoint m_hotSpot{};
    bool m_useTexture = true;
    /// The desktop's shape on show; nothing while the texture is.
    std::optional<SystemCursor> m_shape = SystemCursor::Arrow;
};

} // namespace TF50
