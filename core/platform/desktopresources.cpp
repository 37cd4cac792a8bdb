#include "core/platform/desktopresources.h"

// Xlib's macros (None, Bool, Status and others) stay in this file.
#include <X11/Xlib.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <memory>

namespace TF50 {
namespace {

constexpr std::string_view kDensityResource = "Xft.dpi";
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ReadPixelsPerInch(std::string_view value)
{
    double pixelsPerInch = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pixelsPerInch);
    const bool isNumber = error == std::errc() && end == value.data() + value.size();
    if (!isNumber || !(pixelsPerInch > 0 && pixelsPerInch < INT_MAX)) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(pixelsPerInch));
}

} // namespace

std::optional<std::string> ReadDesktopResources()
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        return std::nullopt;
    }
    // Xlib reads the root window's resource text when it connects, so a fresh connection sees the current
    // one.
    const char* const resources = XResourceManagerString(display.get());
    return std::string(resources != nullptr ? resources : "");
}

std::optional<int> PixelsPerInchFromResources(std::string_view resources)
{
    // A later line sets a resource anew.
    std::optional<int> pixelsPerInch;
    while (!resources.empty()) {
        const size_t lineEnd = resources.find('\n');
        const std::string_view line = resources.substr(0, lineEnd);
        resources = lineEnd == std::string_view::npos ? std::string_view() : resources.substr(lineEnd + 1);

        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == kDensityResource) {
            pixelsPerInch = ReadPixelsPerInch(Trim(line.substr(colon + 1)));
        }
    }
    return pixelsPerInch;
}

} // namespace TF50
