#pragma once

#include "core/render/images/image.h"
#include "core/render/text/textflags.h"

#include <vector>

namespace TF50 {

/// A colour's alpha where a pixel is only partly covered.
TColor32 ApplyCoverage(TColor32 color, int coverage);

/// Blends the pixel runs of one text into pixels in memory.
class TextBlender {
public:
    TextBlender(PixelView pixels, TextBlend mode);

    /// Paints the columns from `left` up to `right` of a row, as far as they exist.
    void Blend(int left, int right, int y, TColor32 color, int coverage);

private:
    void Copy(int x, int y, TColor32 color, int coverage);

    PixelView m_pixels;
    TextBlend m_mode;
    /// In copy mode, how much of each pixel this text has covered so far.
    std::vector<std::uint8_t> m_covered;
};

} // namespace TF50
