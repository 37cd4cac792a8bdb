#include "core/render/text/vectorfont.h"

#include "core/foundation/binaryreader.h"
#include "core/render/text/fontformat.h"
#include "core/render/text/outlinewriter.h"

#include <algorithm>
#include <cmath>

namespace TF50 {

namespace {

/// Shares of a line's height.
constexpr float kTopPadding = 0.15f;
constexpr float kBottomPadding = 0.05f;

constexpr char32_t kLastAscii = 127;
constexpr float kCaretWidth = 3.0f;

Glyph ReadGlyph(TBinaryReader& reader, std::span<const std::uint8_t> image)
{
    Glyph glyph;
    glyph.codePoint = reader.Read<std::uint32_t>();
    for (float* measure : {&glyph.left, &glyph.right, &glyph.top, &glyph.bottom, &glyph.advance}) {
        *measure = static_cast<float>(reader.Read<std::int16_t>()) / FontFormat::kStepsPerUnit;
    }
    const std::size_t offset = reader.Read<std::uint32_t>();
    glyph.outline = GlyphOutline::Over(image.subspan(std::min(offset, image.size())));
    return glyph;
}

std::vector<Glyph> ReadGlyphs(std::span<const std::uint8_t> image)
{
    TBinaryReader reader(image);
    const bool isFont = reader.ReadText(FontFormat::kMagic.size()) == FontFormat::kMagic;
    const int count = reader.Read<std::uint16_t>();
    reader.Skip(FontFormat::kReservedBytes);
    if (!isFont || !reader.Ok() || !reader.CanHold(count, FontFormat::kRecordSize)) {
        return {};
    }

    std::vector<Glyph> glyphs(count);
    std::ranges::generate(glyphs, [&] { return ReadGlyph(reader, image); });
    if (!std::ranges::is_sorted(glyphs, {}, &Glyph::codePoint)) {
        return {};
    }
    return glyphs;
}

} // namespace

TVectorFont::TVectorFont(std::vector<std::uint8_t> image)
    : m_image(std::move(image)), m_glyphs(ReadGlyphs(m_image))
{
    MeasureHeight();
    SqueezeTallGlyphs();
    MakeCaret();
}

const Glyph* TVectorFont::FindGlyph(char32_t codePoint) const
{
    const auto found = std::ranges::lower_bound(m_glyphs, codePoint, {}, &Glyph::codePoint);
    return found != m_glyphs.end() && found->codePoint == codePoint ? &*found : nullptr;
}

float TVectorFont::GetPadding(bool top) const
{
    return (m_ascent + m_descent) * (top ? kTopPadding : kBottomPadding) / GetGlyphFraction();
}

float TVectorFont::GetScaleToFill(float lineHeight) const
{
    const float height = m_ascent + m_descent;
    return height > 0.0f ? GetGlyphFraction() * lineHeight / height : 0.0f;
}

void TVectorFont::MeasureHeight()
{
    float tallest = 0.0f;
    for (const Glyph& glyph : m_glyphs) {
        tallest = std::max(tallest, -glyph.top);
        if (glyph.codePoint <= kLastAscii && glyph.codePoint != U'_') {
            m_descent = std::max(m_descent, glyph.bottom);
        }
    }
    const Glyph* capital = FindGlyph(U'W');
    m_ascent = capital ? std::max(-capital->top, 0.0f) : tallest;
}

void TVectorFont::SqueezeTallGlyphs()
{
    if (m_ascent + m_descent <= 0.0f) {
        return;
    }
    const float roomAbove = m_ascent + GetPadding(true);
    const float roomBelow = m_descent + GetPadding(false);
    for (Glyph& glyph : m_glyphs) {
        glyph.verticalScale = 1.0f / std::max({1.0f, -glyph.top / roomAbove, glyph.bottom / roomBelow});
    }
}

void TVectorFont::MakeCaret()
{
    OutlineWriter writer;
    writer.Box(0.0f, std::round(-m_ascent), kCaretWidth, std::round(m_descent));
    m_caretBytes = writer.Finish();
    m_caret = GlyphOutline::Over(m_caretBytes);
}

} // namespace TF50
