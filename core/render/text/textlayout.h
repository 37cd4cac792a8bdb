#pragma once

#include "core/render/text/textline.h"

#include <span>
#include <string>
#include <vector>

namespace TF50 {

/// The box that a text is laid out in; `flags` is a sum of `TextFlag` values.
struct TextBox {
    int width = 0;
    int height = 0;
    int flags = 0;
};

/// A marked-up text broken into lines of runs.
struct TTextLayout {
    TTextLayout(const TString& markedUpText, const TextFont& font, const TextBox& box);

    /// The lines from a scroll position on; none when it lies outside the text.
    std::span<const TTextLine> GetLinesFrom(float firstLine) const;

    std::u32string text;
    std::vector<TTextLine> lines;
    int totalHeight = 0;
    /// The first line starts at `yOffset + verticalShift`. Only the second term grows when the text is drawn
    /// scaled, so that the text stays aligned with its box.
    int yOffset = 0;
    float verticalShift = 0.0f;
};

} // namespace TF50
