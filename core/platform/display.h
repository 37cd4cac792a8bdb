#pragma once

#include <optional>
#include <vector>

namespace TF50 {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The pointer shapes that the desktop provides.
enum class SystemCursor {
    Arrow,
    Help,
    UpArrow,
    Wait,
    SizeNS,
    SizeWE,
    SizeNESW,
    SizeNWSE,
    Hand,
    Cross,
};

/// The size of the desktop on the first display; nothing before a `DisplayWindow` exists.
/// A display that has no size of its own (off-screen drawing) counts as 1920 x 1080.
std::optional<PixelSize> GetDesktopSize();

/// The distinct sizes that the first display can show, largest first.
std::vector<PixelSize> GetDisplaySizes();

/// The density that the desktop's scaling sets, in pixels per logical inch: the desktop's "Xft.dpi", or an
/// ordinary 96 when the desktop sets none. Nothing before a `DisplayWindow` exists or without an X display.
/// Off-screen drawing counts as an ordinary screen.
std::optional<int> GetPixelsPerInch();

} // namespace TF50
