#include "core/render/text/linebuilder.h"

#include "core/foundation/numeric.h"
#include "core/render/text/fontcache.h"
#include "core/render/text/textunits.h"
#include "core/render/text/vectorfont.h"

#include <algorithm>
#include <cmath>

namespace TF50 {

namespace {

constexpr char32_t kSoftHyphen = 0xad;

int ToPixels(float pen)
{
    return Truncate(std::round(pen)) / kQuartersPerPixel;
}

} // namespace

LineBuilder::LineBuilder(TextCursor& cursor, int boxWidth, bool wrap)
    : m_cursor(cursor), m_boxWidth(boxWidth), m_wrap(wrap), m_alignment(cursor.markup.alignments.Top()),
      m_fallbackFont(GetFont(kFallbackFontName)), m_anchorIndex(cursor.index)
{
}

TTextLine LineBuilder::Build()
{
    while (!m_ended && !m_cursor.AtEnd()) {
        if (!m_runOpen) {
            OpenRun();
        }
        if (const auto tag = ParseMarkup(m_cursor.text, m_cursor.index, m_cursor.markup)) {
            TakeTag(*tag);
        } else {
            TakeCharacter(ReadCharacter(m_cursor.text, m_cursor.index));
        }
    }
    if (m_runOpen) {
        CloseRun(m_cursor.index);
    }
    TTextLine line = Measure();
    Align(line);
    return line;
}

void LineBuilder::OpenRun()
{
    const TextFont& font = m_cursor.markup.fonts.Top();
    m_requestedFont = GetFont(font.face);

    TTextRun run;
    run.font = m_useFallback ? m_fallbackFont : m_requestedFont;
    run.pointSize = std::clamp(font.pointSize, 0, kMaxTextMeasure);
    run.scale = run.font->GetScaleToFill(static_cast<float>(run.pointSize * kQuartersPerPixel));
    run.ascent = Truncate((run.font->GetAscent() + run.font->GetPadding(true)) * run.scale);
    run.color = font.color;
    run.style = m_cursor.markup.style;
    run.begin = m_cursor.index;
    run.startX = ToPixels(m_pen);

    m_italicCorrection = run.style.italic != m_italic ? run.GetItalicCorrection() : 0.0f;
    m_italic = run.style.italic;
    m_pen += m_italicCorrection;

    m_runs.push_back({std::move(run), m_cursor.markup});
    m_runOpen = true;
}

void LineBuilder::CloseRun(std::size_t end)
{
    PendingRun& current = CurrentRun();
    current.run.end = end;
    current.run.endX = ToPixels(m_pen);
    current.needsOutlineRoom = m_cursor.markup.style.outline.wideTrack;
    m_runOpen = false;
}

void LineBuilder::TakeTag(const MarkupTag& tag)
{
    PendingRun& current = CurrentRun();
    current.givesHeight |= tag.caret || tag.endsLine;
    if (tag.caret) {
        current.run.caret = true;
        m_pen -= m_italicCorrection;
    }
    if (tag.tabPixels.value_or(0) != 0) {
        current.run.tab = *tag.tabPixels * kQuartersPerPixel;
        m_pen = static_cast<float>(*current.run.tab);
    }
    CloseRun(m_cursor.index);
    m_cursor.index += tag.length;
    m_padding = tag.linePadding;
    m_ended = tag.endsLine || tag.alignmentChanged;
}

void LineBuilder::TakeCharacter(const TextCharacter& character)
{
    CurrentRun().givesHeight = true;
    if (NeedsOtherFont(character.code)) {
        m_useFallback = !m_useFallback;
        CloseRun(character.begin);
        return;
    }

    m_cursor.index = character.end;
    if (character.code == U'\n') {
        CloseRun(character.begin);
        m_ended = true;
        return;
    }

    const float penBefore = m_pen;
    if (character.code == U' ') {
        m_anchorIndex = character.begin;
        m_breakPoint.reset();
        if (penBefore != 0.0f) {
            m_breakPoint = BreakPoint{m_runs.size() - 1, character.begin, character.end, penBefore};
        }
    }

    const TTextRun& run = CurrentRun().run;
    const Glyph* glyph = run.font->FindGlyph(character.code);
    const float width = glyph && run.scale > 0.0f ? PlaceGlyph(*glyph) : 0.0f;
    if (!Fits()) {
        Wrap(character, penBefore);
    } else if (character.code == kSoftHyphen) {
        SkipSoftHyphen(character, width);
    }
}

bool LineBuilder::NeedsOtherFont(char32_t code) const
{
    const bool requestedHasIt = m_requestedFont->FindGlyph(code) != nullptr;
    return m_useFallback ? requestedHasIt : !requestedHasIt && m_fallbackFont->FindGlyph(code);
}

/// Moves the pen past the glyph's advance or its ink, whichever reaches further, and answers that width.
float LineBuilder::PlaceGlyph(const Glyph& glyph)
{
    const TTextRun& run = CurrentRun().run;
    const float advance = glyph.advance * run.scale + 2.0f * run.GetTracking();
    const float width = std::max(advance, glyph.right * run.scale);
    m_pen += m_carry + width;
    m_carry = advance - width;
    if (!m_firstGlyphShift) {
        m_firstGlyphShift = kQuartersPerPixel - glyph.left * run.scale;
        m_pen += *m_firstGlyphShift;
    }
    return width;
}

/// Leaves the hyphen out between two runs; breaking the line here gives it back to the first.
void LineBuilder::SkipSoftHyphen(const TextCharacter& hyphen, float width)
{
    m_breakPoint = BreakPoint{m_runs.size() - 1, hyphen.end, hyphen.end, m_pen};
    m_pen -= width;
    m_carry = 0.0f;
    CloseRun(hyphen.begin);
}

bool LineBuilder::Fits() const
{
    return !m_wrap ||
           std::round(m_pen + kQuartersPerPixel) <= static_cast<float>(m_boxWidth) * kQuartersPerPixel;
}

void LineBuilder::Wrap(const TextCharacter& character, float penBefore)
{
    const std::size_t runIndex = m_runs.size() - 1;
    if (m_breakPoint) {
        BreakAt(*m_breakPoint);
    } else if (character.begin == m_anchorIndex) {
        BreakAt({runIndex, character.end, character.end, m_pen});
    } else {
        BreakAt({runIndex, character.begin, character.begin, penBefore});
    }
}

void LineBuilder::BreakAt(const BreakPoint& point)
{
    m_runs.erase(m_runs.begin() + static_cast<std::ptrdiff_t>(point.runIndex) + 1, m_runs.end());

    // The tags after the break are read again for the next line, so all that they did is undone.
    PendingRun& last = CurrentRun();
    last.run.caret = false;
    last.run.tab.reset();
    m_cursor.markup = last.markup;
    m_cursor.index = point.resumeIndex;

    m_pen = point.pen;
    CloseRun(point.runEnd);
    m_ended = true;
}

TTextLine LineBuilder::Measure()
{
    TTextLine line;
    line.runs.reserve(m_runs.size());
    for (PendingRun& pending : m_runs) {
        TTextRun& run = line.runs.emplace_back(std::move(pending.run));
        if (!pending.givesHeight) {
            run.pointSize = 0;
            run.ascent = 0;
        }
        line.height = std::max(line.height, run.pointSize);
        line.baseline = std::max(line.baseline, run.ascent);
        if (pending.needsOutlineRoom) {
            line.outlineSize = std::max(line.outlineSize, run.style.outline.size);
        }
    }
    line.height += m_padding + static_cast<int>(2.0f * line.outlineSize);
    return line;
}

void LineBuilder::Align(TTextLine& line) const
{
    const auto width = static_cast<float>(ToPixels(m_pen));
    if (m_alignment == TextAlignment::Center) {
        line.x = m_boxWidth / 2;
        line.xFraction = -width / 2.0f;
    } else if (m_alignment == TextAlignment::Right) {
        line.x = m_boxWidth - 1;
        line.xFraction = -width;
    }
    line.xFraction += m_firstGlyphShift.value_or(0.0f) / kQuartersPerPixel + 0.5f;
}

} // namespace TF50
