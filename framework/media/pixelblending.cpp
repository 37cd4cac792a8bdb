#include "framework/media/pixelblending.h"

#include <algorithm>
#include <cstdlib>

namespace ZKT::Core::Texture {
namespace {

constexpr int kFull = 255;

int Combine(int source, int destination, PixelBlend mode)
{
    const int multiply = source * destination / kFull;
    const int screen = kFull - (kFull - source) * (kFull - destination) / kFull;
    switch (mode) {
    case PixelBlend::Multiply:
        return multiply;
    case PixelBlend::Screen:
        return screen;
    case PixelBlend::Lighten:
        return std::max(source, destination);
    case PixelBlend::Darken:
        return std::min(source, destination);
    case PixelBlend::Difference:
        return std::abs(source - destination);
    case PixelBlend::Add:
        return std::min(source + destination, kFull);
    case PixelBlend::Subtract:
        return std::max(destination - source, 0);
    case PixelBlend::Invert:
        return kFull - destination;
    case PixelBlend::Overlay:
        return (destination * screen + (kFull - destination) * multiply) / kFull;
    case PixelBlend::HardLight:
        return (source * screen + (kFull - source) * multiply) / kFull;
    default:
        return source;
    }
}

} // namespace

TColor32 BlendPixel(TColor32 source, TColor32 destination, PixelBlend mode)
{
    // How much of each pixel shows, out of 255 × 255. Whole numbers keep an opaque result exact.
    const int sourceShare = source.GetAlpha() * kFull;
    const int destinationShare = destination.GetAlpha() * (kFull - source.GetAlpha());
    const int coverage = sourceShare + destinationShare;
    const auto alpha =
        mode == PixelBlend::Normal ? static_cast<uint8_t>(coverage / kFull) : destination.GetAlpha();
    if (alpha == 0) {
        return {0, 0, 0, 0};
    }
    const auto blend = [&](int over, int under) {
        return static_cast<uint8_t>((Combine(over, under, mode) * sourceShare + under * destinationShare) /
                                    coverage);
    };
    return {blend(source.GetRed(), destination.GetRed()), blend(source.GetGreen(), destination.GetGreen()),
            blend(source.GetBlue(), destination.GetBlue()), alpha};
}

} // namespace ZKT::Core::Texture
