#pragma once

namespace TF50 {

/// Text is placed and sampled on a grid of quarter pixels.
inline constexpr int kQuartersPerPixel = 4;

/// A position on that grid, as the pixel that holds it and the quarters, 0 to 3, that are left over.
struct PixelAndPhase {
    int pixel;
    int phase;
};

constexpr PixelAndPhase SplitQuarters(int quarters)
{
    return {quarters >> 2, quarters & 3};
}

/// Italic glyphs lean forwards by this share of their height.
inline constexpr float kItalicSlant = 1.0f / 3.0f;

/// Sizes and distances of text are held to this many pixels, so that their sums stay within an int.
inline constexpr int kMaxTextMeasure = 8192;

} // namespace TF50
