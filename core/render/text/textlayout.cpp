#include "core/render/text/textlayout.h"

#include "core/foundation/numeric.h"
#include "core/render/text/linebuilder.h"
#include "core/render/text/textflags.h"

namespace TF50 {

namespace {

TextAlignment AlignmentOf(int flags)
{
    if (flags & TextFlag::kCenter) {
        return TextAlignment::Center;
    }
    return flags & TextFlag::kRight ? TextAlignment::Right : TextAlignment::Left;
}

} // namespace

TTextLayout::TTextLayout(const TString& markedUpText, const TextFont& font, const TextBox& box)
    : text(markedUpText.ToCodePoints())
{
    TextCursor cursor{text, 0, {MarkupStack(font), MarkupStack(AlignmentOf(box.flags)), {}}};
    const bool wrap = (box.flags & TextFlag::kNoWrap) == 0;
    double height = 0.0;
    while (!cursor.AtEnd()) {
        lines.push_back(LineBuilder(cursor, box.width, wrap).Build());
        height += lines.back().height;
    }
    totalHeight = Truncate(height);

    if (box.flags & TextFlag::kVerticalCenter) {
        yOffset = box.height / 2;
        verticalShift = static_cast<float>(-height / 2.0);
    } else if (box.flags & TextFlag::kBottom) {
        yOffset = box.height;
        verticalShift = static_cast<float>(-height);
    }
}

std::span<const TTextLine> TTextLayout::GetLinesFrom(float firstLine) const
{
    const int first = Truncate(firstLine);
    if (first < 0 || first >= std::ssize(lines)) {
        return {};
    }
    return std::span(lines).subspan(static_cast<std::size_t>(first));
}

} // namespace TF50
