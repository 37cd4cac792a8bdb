#pragma once

#include "core/render/text/textline.h"

#include <optional>
#include <string_view>

namespace TF50 {

struct Glyph;

/// Where a pass over a marked-up text stands between two lines.
struct TextCursor {
    std::u32string_view text;
    std::size_t index = 0;
    TTextMarkupState markup;

    bool AtEnd() const { return index >= text.size(); }
};

/// Builds one line: takes characters and tags from a cursor until the line is ended or full, and leaves the
/// cursor where the next line starts. Pen positions are in quarter pixels.
class LineBuilder {
public:
    LineBuilder(TextCursor& cursor, int boxWidth, bool wrap);

    TTextLine Build();

private:
    /// A run, with what is needed to go back to it and to measure the line once the break is known.
    struct PendingRun {
        TTextRun run;
        TTextMarkupState markup;
        bool givesHeight = false;
        bool needsOutlineRoom = false;
    };

    /// A blank or a soft hyphen at which the line may end.
    struct BreakPoint {
        std::size_t runIndex;
        std::size_t runEnd;
        std::size_t resumeIndex;
        float pen;
    };

    void OpenRun();
    void CloseRun(std::size_t end);
    PendingRun& CurrentRun() { return m_runs.back(); }

    void TakeTag(const MarkupTag& tag);
    void TakeCharacter(const TextCharacter& character);
    bool NeedsOtherFont(char32_t code) const;
    float PlaceGlyph(const Glyph& glyph);
    void SkipSoftHyphen(const TextCharacter& hyphen, float width);
    bool Fits() const;
    void Wrap(const TextCharacter& character, float penBefore);
    void BreakAt(const BreakPoint& point);

    TTextLine Measure();
    void Align(TTextLine& line) const;

    TextCursor& m_cursor;
    const int m_boxWidth;
    const bool m_wrap;
    const TextAlignment m_alignment;
    const std::shared_ptr<const TVectorFont> m_fallbackFont;

    std::vector<PendingRun> m_runs;
    std::shared_ptr<const TVectorFont> m_requestedFont;
    bool m_useFallback = false;
    bool m_runOpen = false;
    bool m_ended = false;

    float m_pen = 0.0f;
    /// Takes the pen back from the ink of an overhanging glyph to its advance when another glyph follows.
    float m_carry = 0.0f;
    /// Moves the line so that the ink of its first glyph starts a pixel in.
    std::optional<float> m_firstGlyphShift;
    bool m_italic = false;
    float m_italicCorrection = 0.0f;
    int m_padding = 0;

    std::optional<BreakPoint> m_breakPoint;
    /// A character here stays on the line even if it is too wide: moving it down would gain nothing.
    std::size_t m_anchorIndex;
};

} // namespace TF50
