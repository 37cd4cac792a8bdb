#include "core/render/text/glyphrasterizer.h"
#include "core/render/text/vectorfont.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A font file, and every glyph of it drawn plain and with a stroke, as a text would draw them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TF50::TVectorFont font(std::vector<uint8_t>(data, data + size));
    const float scale = font.GetScaleToFill(16.0f) * 4.0f;
    const TF50::GlyphTransform plain{.horizontalScale = scale, .verticalScale = scale};
    const TF50::GlyphTransform stroked{
        .horizontalScale = scale, .verticalScale = scale, .strokeWidths = {1.5f, 0.0f}, .oblique = true};
    for (char32_t code = 0; code < 0x80; ++code) {
        if (const TF50::Glyph* glyph = font.FindGlyph(code)) {
            TF50::RasterizeGlyph(glyph->outline.bytes, plain, {});
            TF50::RasterizeGlyph(glyph->outline.bytes, stroked, {1, 2});
        }
    }
    TF50::RasterizeGlyph(font.GetCaret().bytes, plain, {});
    return 0;
}
