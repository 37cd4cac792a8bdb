#include "core/render/text/fontcache.h"
#include "core/render/text/glyphrasterizer.h"
#include "core/render/text/textflags.h"
#include "core/render/text/textlayout.h"
#include "core/render/text/vectorfont.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFontName = "buffer:fuzz.mvec";

/// Every glyph of the font drawn plain and with strokes, as a text would draw them: small, or large and
/// turned, by the size of the input, so that each input always draws alike.
void DrawGlyphs(const TF50::TVectorFont& font, size_t inputSize)
{
    const bool large = inputSize % 2 == 1;
    const float scale = font.GetScaleToFill(large ? 160.0f : 16.0f) * 4.0f;
    const TF50::TextRotation turned{0.866f, 0.5f};
    const TF50::GlyphTransform plain{.horizontalScale = scale, .verticalScale = scale};
    const TF50::GlyphTransform stroked{.horizontalScale = scale,
                                       .verticalScale = scale,
                                       .strokeWidths = {large ? 6.0f : 1.5f, 0.5f},
                                       .oblique = true,
                                       .rotation = large ? turned : TF50::TextRotation{}};
    for (char32_t code = 0; code < 0x100; ++code) {
        if (const TF50::Glyph* glyph = font.FindGlyph(code)) {
            TF50::RasterizeGlyph(glyph->outline.bytes, plain, {});
            TF50::RasterizeGlyph(glyph->outline.bytes, stroked, {1, 2});
        }
    }
    TF50::RasterizeGlyph(font.GetCaret().bytes, plain, {});
}

} // namespace

// A font file: its glyphs drawn, and a text laid out in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TF50::ClearFonts();
    TF50::Fuzz::PutFile(kFontName, data, size);
    DrawGlyphs(*TF50::GetFont(kFontName), size);

    const TF50::TextFont font{kFontName, 20, {1, 1, 1, 1}};
    const TF50::TTextLayout layout("Wag_ <b>W</b><i>ag</i>\n<outline size='2' track='wide'>_g</outline>",
                                   font, {120, 60, 0});
    layout.GetLinesFrom(0.0f);
    return 0;
}
