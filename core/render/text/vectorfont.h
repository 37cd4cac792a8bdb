#pragma once

#include "core/render/text/glyphoutline.h"

#include <cstdint>
#include <vector>

namespace TF50 {

/// One character of a font. Measures are in font units from the pen, with y running down.
struct Glyph {
    char32_t codePoint = 0;
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float advance = 0.0f;
    /// Below 1 for a glyph that must be squeezed to fit into the line.
    float verticalScale = 1.0f;
    GlyphOutline outline;
};

/// The glyphs and metrics of an ".mvec" file. A damaged file gives a font without glyphs.
class TVectorFont {
public:
    explicit TVectorFont(std::vector<std::uint8_t> image);

    TVectorFont(const TVectorFont&) = delete;
    TVectorFont& operator=(const TVectorFont&) = delete;

    bool IsEmpty() const { return m_glyphs.empty(); }
    /// Null when the font lacks the character.
    const Glyph* FindGlyph(char32_t codePoint) const;

    /// The height of a "W", or of the tallest glyph in a font without one.
    float GetAscent() const { return m_ascent; }
    /// The depth of the deepest ASCII glyph but the underscore.
    float GetDescent() const { return m_descent; }
    /// The room that a line keeps above the ascent, or below the descent.
    float GetPadding(bool top) const;
    /// The share of a line that ascent and descent fill.
    static constexpr float GetGlyphFraction() { return 0.8f; }
    /// The factor that takes font units to a line of this height; 0 for a font without height.
    float GetScaleToFill(float lineHeight) const;

    /// A bar from the ascent to the descent. It is measured in font units down, but in quarter pixels across.
    const GlyphOutline& GetCaret() const { return m_caret; }

private:
    void MeasureHeight();
    void SqueezeTallGlyphs();
    void MakeCaret();

    std::vector<std::uint8_t> m_image;
    std::vector<Glyph> m_glyphs;
    float m_ascent = 0.0f;
    float m_descent = 0.0f;
    std::vector<std::uint8_t> m_caretBytes;
    GlyphOutline m_caret;
};

} // namespace TF50
