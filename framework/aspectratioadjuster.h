#pragma once

#include "core/platform/display.h"

#include <optional>

namespace ZKT::Core {

/// Keeps the game's proportions on a wide display. Full screen stretches the picture over the display, so the
/// game first squeezes what it draws by the scale, and leaves a bar at either side.
class AspectRatioAdjuster {
public:
    static AspectRatioAdjuster& Instance();

    /// A display that is narrower than the game needs no adjustment.
    void SetToFullsceen(int displayWidth, int displayHeight, int gameWidth, int gameHeight);
    void Reset();

    /// The horizontal scale of the game's drawing, at most 1.
    float GetScale() const { return m_scale; }
    /// The width of each bar, in game pixels.
    int GetXOffset() const { return m_xOffset; }

private:
    float m_scale = 1.0f;
    int m_xOffset = 0;
};

/// The size of the desktop, whatever mode the game is in; it is logged.
std::optional<TF50::PixelSize> GetCurrentDisplaySize();

} // namespace ZKT::Core
