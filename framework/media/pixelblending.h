#pragma once

#include "core/foundation/color.h"
#include "framework/object.h"

namespace ZKT::Core::Texture {

/// How the colours of two pixels combine before one is laid over the other.
enum class PixelBlend {
    Normal = 1,
    Multiply = 2,
    Screen = 4,
    Lighten = 8,
    Darken = 16,
    Difference = 32,
    Add = 64,
    Subtract = 128,
    Invert = 256,
    Overlay = 512,
    HardLight = 1024,
};

/// The source laid over the destination. Only the normal mode changes the destination's alpha.
TColor32 BlendPixel(TColor32 source, TColor32 destination, PixelBlend mode);

} // namespace ZKT::Core::Texture
