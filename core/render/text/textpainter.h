#pragma once

#include "core/foundation/rect.h"
#include "core/render/text/glyphpicture.h"
#include "core/render/text/textline.h"

#include <string_view>

namespace TF50 {

class TCvMiniVecDraw;

/// What holds for all lines of one drawing of a text.
struct TextPaintSettings {
    /// The top-left corner of the text's box on the target.
    TVec2 position;
    float scale = 1.0f;
    float alpha = 1.0f;
    TextRotation rotation;
    /// Relative to the position.
    TVec2 rotationOrigin;
    TString hotLink;
};

/// Draws laid-out lines glyph by glyph, with their outlines, underlines and carets.
class TextPainter {
public:
    TextPainter(TCvMiniVecDraw& output, std::u32string_view text, TextPaintSettings settings);

    /// `top` is in unscaled pixels below the position.
    void DrawLine(const TTextLine& line, float top);

private:
    /// A run's outline ring is drawn apart from its body, so that translucent text does not show the ring
    /// of one glyph through the next.
    enum class Pass { Ring, Body };

    /// These take the pen, in quarter pixels along the baseline, and answer where it ends up.
    float DrawRun(const TTextRun& run, Pass pass, float pen);
    float DrawGlyphs(const TTextRun& run, GlyphTransform transform, float pen);

    TVec2 OriginOf(const TTextLine& line, const TTextRun& run, float top) const;
    void SetPalette(const TTextRun& run, Pass pass);
    GlyphTransform TransformOf(const TTextRun& run, Pass pass) const;
    void DrawUnderline(float from, float to);
    TPoint PenPoint(float pen) const;

    TCvMiniVecDraw& m_output;
    std::u32string_view m_text;
    TextPaintSettings m_settings;
};

} // namespace TF50
