#pragma once

#include "core/foundation/color.h"
#include "core/foundation/rect.h"
#include "core/foundation/tstring.h"
#include "core/foundation/vec.h"
#include "core/render/text/textflags.h"

#include <limits>
#include <memory>
#include <optional>

namespace TF50 {

class TTexture;
struct TTextLayout;

/// Where and how a text graphic is drawn.
struct TTextDrawRequest {
    /// The top-left corner of the text's box, in pixels.
    TVec2 position;
    /// Lines that would reach further than this below the position are left out.
    unsigned clipHeight = std::numeric_limits<unsigned>::max();
    float scale = 1.0f;
    float alpha = 1.0f;
    /// The texture whose pixels receive the text; without one it goes to the current render target.
    std::shared_ptr<TTexture> target = nullptr;
};

/// Marked-up text laid out in a box and drawn with vector fonts. Setters lay the text out again only when
/// their value changes. Main thread only.
class TTextGraphic {
public:
    /// `flags` is a sum of `TextFlag` values; an empty font name selects the built-in font.
    TTextGraphic(TString text, int width, int height, int flags, const TString& fontName, int pointSize,
                 const TColor& color);
    virtual ~TTextGraphic();

    static std::unique_ptr<TTextGraphic> Create(const TString& text, int width, int height, int flags,
                                                const TString& fontName, int pointSize, const TColor& color);

    void SetText(const TString& text);
    void SetFont(const TString& fontName);
    void SetPointSize(int pointSize);
    void SetFlags(int flags);
    void SetSize(int width, int height);
    void SetColor(const TColor& color);

    const TString& GetText() const { return m_text; }
    const TString& GetFontName() const { return m_fontName; }
    int GetPointSize() const { return m_pointSize; }
    int GetFlags() const { return m_flags; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const TColor& GetColor() const { return m_color; }

    /// Turns the text clockwise about a point given relative to the top-left corner of its box.
    void SetRotation(float degrees, int originX = 0, int originY = 0);

    /// Extra pixels between lines.
    void SetLineSpacing(int spacing) { m_lineSpacing = spacing; }
    int GetLineSpacing() const { return m_lineSpacing; }

    /// The scroll position, in lines.
    void SetFirstLine(float line) { m_firstLine = line; }
    float GetFirstLine() const { return m_firstLine; }

    void SetCopyMode() { m_blend = TextBlend::Copy; }
    void SetAccumulateMode() { m_blend = TextBlend::Accumulate; }

    /// Shows the link under the point, or none, in its link colour. True when the hot link changed.
    bool SetHotLink(const std::optional<TPoint>& point);
    /// The id of the link under a point of the unscaled box, or "".
    TString GetLinkAt(const TPoint& point) const;

    /// Whether the text's font has a character; with `alsoDefault` the fallback font counts too.
    bool HasGlyph(char32_t codePoint, bool alsoDefault) const;

    int GetLineCount() const;
    /// The index of the first line of the last boxful: 0 when all lines fit.
    int GetLinesFitting(float scale = 1.0f) const;
    /// What the text covers, relative to the top-left corner of its box.
    TRect GetBounds(float scale = 1.0f) const;

    virtual void Draw(const TTextDrawRequest& request) const;

private:
    void Layout();

    TString m_text;
    TString m_fontName;
    TString m_hotLink;
    TColor m_color;
    int m_width;
    int m_height;
    int m_flags;
    int m_pointSize;
    int m_lineSpacing = 0;
    float m_firstLine = 0.0f;
    TextRotation m_rotation;
    TPoint m_rotationOrigin{0, 0};
    TextBlend m_blend = TextBlend::Over;
    std::unique_ptr<TTextLayout> m_layout;
};

} // namespace TF50
