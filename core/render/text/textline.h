#pragma once

#include "core/render/text/textmarkup.h"

#include <memory>
#include <optional>
#include <vector>

namespace TF50 {

class TVectorFont;

/// A stretch of characters that is drawn with one font, size, colour and style.
struct TTextRun {
    std::shared_ptr<const TVectorFont> font;
    /// Quarter pixels per font unit.
    float scale = 0.0f;
    /// This and the ascent, in quarter pixels, are 0 when the run holds nothing that gives its line a height.
    int pointSize = 0;
    int ascent = 0;
    TColor color;
    TextStyle style;

    /// The run's range of the text's code points.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Pixels from the start of the line.
    int startX = 0;
    int endX = 0;

    /// Where the pen jumps after the run, in quarter pixels from the start of the line.
    std::optional<int> tab;
    /// Whether a caret follows the run.
    bool caret = false;

    /// The extra room that the wide track gives a glyph on each side, in quarter pixels.
    float GetTracking() const;
    /// How far the pen moves on, in quarter pixels, when the run leans differently from the one before.
    float GetItalicCorrection() const;
};

/// One line of laid-out text.
struct TTextLine {
    int height = 0;
    /// The room that the line keeps above and below for wide-track outlines.
    float outlineSize = 0.0f;
    /// Quarter pixels from the top of the line to its baseline.
    int baseline = 0;
    /// The line starts at `x + xFraction`. Only the second term grows when the text is drawn scaled, so that
    /// the line stays aligned with its box.
    int x = 0;
    float xFraction = 0.0f;
    /// Never empty.
    std::vector<TTextRun> runs;
};

} // namespace TF50
