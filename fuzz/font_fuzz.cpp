#include "core/render/text/fontcache.h"
#include "core/render/text/glyphrasterizer.h"
#include "core/render/text/textlayout.h"
#include "core/render/text/vectorfont.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFontName = "buffer:fuzz.mvec";

/// Every glyph of the font drawn plain and with a stroke, as a text would draw them.
void DrawGlyphs(const TF50::TVectorFont& font)
{
    const float scale = font.GetScaleToFill(16.0f) * 4.0f;
    const TF50::GlyphTransform plain{.horizontalScale = scale, .verticalScale = scale};
    const TF50::GlyphTransform stroked{
        .horizontalScale = scale, .verticalScale = scale, .strokeWidths = {1.5f, 0.0f}, .oblique = true};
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
    DrawGlyphs(*TF50::GetFont(kFontName));

    const TF50::TextFont font{kFontName, 20, {1, 1, 1, 1}};
    const TF50::TTextLayout layout("Wag_ <b>W</b><i>ag</i>\n<outline size='2' track='wide'>_g</outline>",
                                   font, {120, 60, 0});
    layout.GetLinesFrom(0.0f);
    return 0;
}
