#include "core/platform/display.h"

#include "core/platform/desktopresources.h"
#include "core/platform/system.h"

#include <SDL.h>

#include <algorithm>

namespace TF50 {
namespace {

constexpr int kFirstDisplay = 0;
constexpr PixelSize kOffscreenDesktop{1920, 1080};
constexpr int kOrdinaryPixelsPerInch = 96;

} // namespace

std::optional<PixelSize> GetDesktopSize()
{
    if (IsOffscreen()) {
        return kOffscreenDesktop;
    }
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(kFirstDisplay, &mode) != 0) {
        return std::nullopt;
    }
    return PixelSize{mode.w, mode.h};
}

std::vector<PixelSize> GetDisplaySizes()
{
    const std::optional<PixelSize> desktop = GetDesktopSize();
    if (!desktop) {
        return {};
    }
    std::vector<PixelSize> sizes;
    const int modeCount = IsOffscreen() ? 0 : SDL_GetNumDisplayModes(kFirstDisplay);
    for (int index = 0; index < modeCount; ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(kFirstDisplay, index, &mode) != 0) {
            continue;
        }
        const PixelSize size{mode.w, mode.h};
        if (std::ranges::find(sizes, size) == sizes.end()) {
            sizes.push_back(size);
        }
    }
    if (sizes.empty()) {
        sizes.push_back(*desktop);
    }
    return sizes;
}

std::optional<int> GetPixelsPerInch()
{
    if (IsOffscreen()) {
        return kOrdinaryPixelsPerInch;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return std::nullopt;
    }
    // The monitor's own density, which SDL reports, is not what the player's display scaling chose.
    const std::optional<std::string> resources = ReadDesktopResources();
    if (!resources) {
        return std::nullopt;
    }
    return PixelsPerInchFromResources(*resources).value_or(kOrdinaryPixelsPerInch);
}

} // namespace TF50
