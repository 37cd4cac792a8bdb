#include "core/render/text/textpainter.h"

#include "core/render/text/minivecdraw.h"
#include "core/render/text/outlinewriter.h"
#include "core/render/text/textunits.h"
#include "core/render/text/vectorfont.h"

#include <cmath>

namespace TF50 {

namespace {

/// The width of the stroke that makes a glyph bold, as a share of the point size.
constexpr float kBoldStroke = 0.0125f;

/// A bar of length 1 below the baseline, in quarter pixels.
const GlyphOutline& UnderlineOutline()
{
    static const std::vector<std::uint8_t> bytes = [] {
        constexpr double kTop = 8.0;
        constexpr double kBottom = 11.0;
        OutlineWriter writer;
        writer.Box(0.0, kTop, 1.0, kBottom);
        return writer.Finish();
    }();
    static const GlyphOutline outline = GlyphOutline::Over(bytes);
    return outline;
}

} // namespace

TextPainter::TextPainter(TCvMiniVecDraw& output, std::u32string_view text, TextPaintSettings settings)
    : m_output(output), m_text(text), m_settings(std::move(settings))
{
}

void TextPainter::DrawLine(const TTextLine& line, float top)
{
    float pen = 0.0f;
    bool italic = false;
    for (const TTextRun& run : line.runs) {
        if (run.style.italic != italic) {
            italic = run.style.italic;
            pen += run.GetItalicCorrection() * m_settings.scale;
        }
        m_output.SetOrigin(OriginOf(line, run, top));
        if (run.style.outline.size > 0.0f) {
            DrawRun(run, Pass::Ring, pen);
        }
        pen = DrawRun(run, Pass::Body, pen);
    }
}

TVec2 TextPainter::OriginOf(const TTextLine& line, const TTextRun& run, float top) const
{
    const float outlineRoom = run.style.outline.wideTrack ? line.outlineSize : 0.0f;
    const float baseline = static_cast<float>(line.baseline) / kQuartersPerPixel + outlineRoom;
    const TVec2 start = TVec2{line.xFraction, baseline + top} * m_settings.scale + ToVec2({line.x, 0});
    const TVec2 pivot = m_settings.rotationOrigin;
    return m_settings.position + pivot + m_settings.rotation.Turn(start - pivot);
}

float TextPainter::DrawRun(const TTextRun& run, Pass pass, float pen)
{
    SetPalette(run, pass);
    GlyphTransform transform = TransformOf(run, pass);
    const float textEnd = run.scale > 0.0f ? DrawGlyphs(run, transform, pen) : pen;
    // A tab stop stands where the layout put it, in pixels of the target, whatever the scale.
    const float end = run.tab ? static_cast<float>(*run.tab) : textEnd;
    if (run.caret) {
        transform.horizontalScale = 1.0f;
        m_output.DrawGlyph(run.font->GetCaret(), transform, PenPoint(end));
    }
    if (run.style.underline && pass == Pass::Body) {
        DrawUnderline(pen, textEnd);
    }
    return end;
}

void TextPainter::SetPalette(const TTextRun& run, Pass pass)
{
    const bool isHot = !m_settings.hotLink.IsEmpty() && run.style.linkId == m_settings.hotLink;
    const TColor& color = isHot ? run.style.linkColor : run.color;
    if (pass == Pass::Ring) {
        // The invisible body and bold stroke cut their shape out of the ring.
        m_output.SetPaletteColour(GlyphLayer::FirstStroke, run.style.outline.color, m_settings.alpha);
        m_output.SetPaletteColour(GlyphLayer::SecondStroke, color, 0.0f);
        m_output.SetPaletteColour(GlyphLayer::Body, color, 0.0f);
    } else {
        m_output.SetPaletteColour(GlyphLayer::FirstStroke, color, m_settings.alpha);
        m_output.SetPaletteColour(GlyphLayer::Body, color, m_settings.alpha);
    }
}

GlyphTransform TextPainter::TransformOf(const TTextRun& run, Pass pass) const
{
    const float scale = run.scale * m_settings.scale;
    const float bold =
        run.style.bold ? static_cast<float>(run.pointSize) * m_settings.scale * kBoldStroke : 0.0f;
    const std::array strokes =
        pass == Pass::Ring ? std::array{run.style.outline.size + bold, bold} : std::array{bold, 0.0f};
    return {scale, scale, strokes, run.style.italic, m_settings.rotation};
}

float TextPainter::DrawGlyphs(const TTextRun& run, GlyphTransform transform, float pen)
{
    const float tracking = run.GetTracking() * m_settings.scale;
    for (std::size_t index = run.begin; index < run.end;) {
        const TextCharacter character = ReadCharacter(m_text, index);
        index = character.end;
        if (const Glyph* glyph = run.font->FindGlyph(character.code)) {
            transform.verticalScale = transform.horizontalScale * glyph->verticalScale;
            m_output.DrawGlyph(glyph->outline, transform, PenPoint(pen + tracking));
            pen += glyph->advance * transform.horizontalScale + 2.0f * tracking;
        }
    }
    return pen;
}

void TextPainter::DrawUnderline(float from, float to)
{
    const GlyphTransform stretch{.horizontalScale = to - from, .rotation = m_settings.rotation};
    m_output.DrawGlyph(UnderlineOutline(), stretch, PenPoint(from));
}

TPoint TextPainter::PenPoint(float pen) const
{
    return ToPoint({std::round(pen * m_settings.rotation.cosine), pen * m_settings.rotation.sine});
}

} // namespace TF50
