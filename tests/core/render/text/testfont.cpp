#include "tests/core/render/text/testfont.h"

#include "core/foundation/binarywriter.h"
#include "core/render/text/outlinewriter.h"

namespace TF50::Test {

std::vector<std::uint8_t> BoxOutline(double left, double top, double right, double bottom)
{
    OutlineWriter writer;
    writer.Box(left, top, right, bottom);
    return writer.Finish();
}

std::string MakeFont(const std::vector<TestGlyph>& glyphs)
{
    TBinaryWriter file;
    file.WriteBytes("MVC4").Write<std::uint16_t>(glyphs.size()).WriteBytes("unused");
    std::string outlines;
    for (const TestGlyph& glyph : glyphs) {
        file.Write<std::uint32_t>(glyph.codePoint);
        for (const double measure : {0.0, glyph.right, glyph.top, glyph.bottom, glyph.advance}) {
            file.Write<std::int16_t>(static_cast<std::int16_t>(measure * 128));
        }
        file.Write<std::uint32_t>(12 + 18 * glyphs.size() + outlines.size());
        outlines.append(glyph.outline.begin(), glyph.outline.end());
    }
    return file.Bytes() + outlines;
}

std::string MakeBlockFont()
{
    std::vector<TestGlyph> glyphs{{U' ', OutlineWriter().Finish()}};
    for (char32_t code = U'!'; code <= U'~'; ++code) {
        glyphs.push_back({.codePoint = code, .outline = BoxOutline(0, -12, 8, 0), .bottom = 4.0});
    }
    glyphs.push_back({U'\u00ad', BoxOutline(0, -12, 8, 0)});
    return MakeFont(glyphs);
}

} // namespace TF50::Test
