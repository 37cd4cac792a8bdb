// Converts a TrueType or OpenType font into the engine's ".mvec" format.

#include "core/foundation/binarywriter.h"
#include "core/render/text/outlinewriter.h"
#include "tools/mkfont/sourcefont.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace MkFont {

namespace {

using TF50::OutlineWriter;
namespace FontFormat = TF50::FontFormat;

struct CodeRange {
    char32_t first;
    char32_t last;
};

/// What is converted, as far as the font has it. In ascending order, as the file needs it.
constexpr CodeRange kCharacters[] = {
    {0x0020, 0x007e}, // ASCII
    {0x00a0, 0x017f}, // Latin-1 and Latin Extended-A
    {0x0218, 0x021b}, // Romanian
    {0x0384, 0x03ce}, // Greek
    {0x0400, 0x045f}, // Cyrillic
    {0x2010, 0x2027}, // Dashes, quotes, bullets and the ellipsis
    {0x2030, 0x203a}, // Primes and angle quotes
    {0x20ac, 0x20ac}, // Euro
    {0x2116, 0x2122}, // Numero to trade mark
    {0x2160, 0x2193}, // Roman numerals and arrows
    {0x2212, 0x2212}, // Minus
};

constexpr char32_t kNoBreakSpace = 0xa0;
constexpr char32_t kSoftHyphen = 0xad;

struct EncodedGlyph {
    FontFormat::GlyphRecord record;
    std::vector<std::uint8_t> outline;
};

/// Many fonts leave these two out or blank, but the layout counts on them.
char32_t LookAlikeOf(char32_t codePoint)
{
    if (codePoint == kNoBreakSpace) {
        return U' ';
    }
    return codePoint == kSoftHyphen ? U'-' : codePoint;
}

std::vector<std::uint8_t> EncodeOutline(const GlyphShape& shape)
{
    OutlineWriter writer;
    for (const Contour& contour : shape) {
        writer.MoveTo(contour.start.x, contour.start.y);
        for (const auto& [control, end] : contour.segments) {
            if (control) {
                writer.CurveTo(control->x, control->y, end.x, end.y);
            } else {
                writer.LineTo(end.x, end.y);
            }
        }
    }
    return writer.Finish();
}

FontFormat::GlyphRecord Measure(char32_t codePoint, const SourceGlyph& glyph)
{
    Point low = glyph.shape.empty() ? Point{} : glyph.shape.front().start;
    Point high = low;
    for (const Contour& contour : glyph.shape) {
        for (const Point& point : contour.Flatten()) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {.codePoint = codePoint,
            .left = OutlineWriter::ToSteps(low.x),
            .right = OutlineWriter::ToSteps(high.x),
            .top = OutlineWriter::ToSteps(low.y),
            .bottom = OutlineWriter::ToSteps(high.y),
            .advance = OutlineWriter::ToSteps(glyph.advance)};
}

std::vector<EncodedGlyph> EncodeGlyphs(const SourceFont& font)
{
    std::vector<EncodedGlyph> glyphs;
    for (const auto [first, last] : kCharacters) {
        for (char32_t codePoint = first; codePoint <= last; ++codePoint) {
            if (const auto glyph = font.ReadGlyph(LookAlikeOf(codePoint))) {
                glyphs.push_back({Measure(codePoint, *glyph), EncodeOutline(glyph->shape)});
            }
        }
    }
    return glyphs;
}

std::string MakeFile(const std::vector<EncodedGlyph>& glyphs)
{
    TF50::TBinaryWriter file;
    file.WriteBytes(FontFormat::kMagic);
    file.Write<std::uint16_t>(static_cast<std::uint16_t>(glyphs.size()));
    file.WriteBytes(std::string(FontFormat::kReservedBytes, '\0'));

    const std::size_t outlinesStart = FontFormat::kHeaderSize + glyphs.size() * FontFormat::kRecordSize;
    std::string outlines;
    for (const auto& [record, outline] : glyphs) {
        file.Write<std::uint32_t>(record.codePoint);
        for (const std::int16_t steps :
             {record.left, record.right, record.top, record.bottom, record.advance}) {
            file.Write<std::int16_t>(steps);
        }
        file.Write<std::uint32_t>(static_cast<std::uint32_t>(outlinesStart + outlines.size()));
        outlines.append(outline.begin(), outline.end());
    }
    return file.Bytes() + outlines;
}

void Convert(const std::string& inputPath, const std::string& outputPath)
{
    const std::string bytes = MakeFile(EncodeGlyphs(SourceFont(inputPath)));
    std::ofstream output(outputPath, std::ios::binary);
    output << bytes;
    output.close();
    if (!output) {
        throw std::runtime_error("cannot write " + outputPath);
    }
}

} // namespace

} // namespace MkFont

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: mkfont FONT.ttf|FONT.otf OUTPUT.mvec\n";
        return 2;
    }
    try {
        MkFont::Convert(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "mkfont: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
