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

/// The horizontal density of the first display, in pixels per inch; nothing when the display does not say.
/// Off-screen drawing counts as an ordinary screen of 96.
std::optional<int> GetPixelsPerInch();

} // namespace TF50
