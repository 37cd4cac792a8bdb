#include "core/render/text/textgraphic.h"

#include "core/render/renderer.h"
#include "core/render/text/fontcache.h"
#include "core/render/text/minivecdraw.h"
#include "core/render/text/textlayout.h"
#include "core/render/text/textpainter.h"
#include "core/render/text/vectorfont.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace TF50 {

namespace {

/// Stores a value and tells whether that changed anything.
template <class T>
bool Assign(T& member, const T& value)
{
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

TString NameOrBuiltIn(const TString& fontName)
{
    return fontName.IsEmpty() ? kBuiltInFontName : fontName;
}

/// Where a distance from the start of a line lies in the box.
float BoxX(const TTextLine& line, int distance, float scale = 1.0f)
{
    return static_cast<float>(line.x) + scale * (static_cast<float>(distance) + line.xFraction);
}

} // namespace

TTextGraphic::TTextGraphic(TString text, int width, int height, int flags, const TString& fontName,
                           int pointSize, const TColor& color)
    : m_text(std::move(text)), m_fontName(NameOrBuiltIn(fontName)), m_color(color), m_width(width),
      m_height(height), m_flags(flags), m_pointSize(pointSize)
{
    Layout();
}

TTextGraphic::~TTextGraphic() = default;

std::unique_ptr<TTextGraphic> TTextGraphic::Create(const TString& text, int width, int height, int flags,
                                                   const TString& fontName, int pointSize,
                                                   const TColor& color)
{
    return std::make_unique<TTextGraphic>(text, width, height, flags, fontName, pointSize, color);
}

void TTextGraphic::Layout()
{
    m_layout = std::make_unique<TTextLayout>(m_text, TextFont{m_fontName, m_pointSize, m_color},
                                             TextBox{m_width, m_height, m_flags});
}

void TTextGraphic::SetText(const TString& text)
{
    if (Assign(m_text, text)) {
        Layout();
    }
}

void TTextGraphic::SetFont(const TString& fontName)
{
    if (Assign(m_fontName, NameOrBuiltIn(fontName))) {
        Layout();
    }
}

void TTextGraphic::SetPointSize(int pointSize)
{
    if (Assign(m_pointSize, pointSize)) {
        Layout();
    }
}

void TTextGraphic::SetFlags(int flags)
{
    if (Assign(m_flags, flags)) {
        Layout();
    }
}

void TTextGraphic::SetSize(int width, int height)
{
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        Layout();
    }
}

void TTextGraphic::SetColor(const TColor& color)
{
    if (Assign(m_color, color)) {
        Layout();
    }
}

void TTextGraphic::SetRotation(float degrees, int originX, int originY)
{
    constexpr float kUprightTolerance = 0.0001f;
    const float cosine = std::cos(ToRadians(degrees));
    const float sine = std::sin(ToRadians(degrees));
    const bool upright = std::abs(cosine - 1.0f) < kUprightTolerance && std::abs(sine) < kUprightTolerance;
    m_rotation = upright ? TextRotation{} : TextRotation{cosine, sine};
    m_rotationOrigin = {originX, originY};
}

bool TTextGraphic::SetHotLink(const std::optional<TPoint>& point)
{
    return Assign(m_hotLink, point ? GetLinkAt(*point) : TString());
}

TString TTextGraphic::GetLinkAt(const TPoint& point) const
{
    const auto [x, y] = ToVec2(point);
    const auto spacing = static_cast<float>(m_lineSpacing);
    float top = static_cast<float>(m_layout->yOffset) + m_layout->verticalShift;
    for (const TTextLine& line : m_layout->GetLinesFrom(m_firstLine)) {
        const float bottom = top + static_cast<float>(line.height);
        for (const TTextRun& run : line.runs) {
            if (y >= top - spacing && y < bottom && x >= BoxX(line, run.startX) && x < BoxX(line, run.endX)) {
                return run.style.linkId;
            }
        }
        top = bottom + spacing;
    }
    return {};
}

bool TTextGraphic::HasGlyph(char32_t codePoint, bool alsoDefault) const
{
    return GetFont(m_fontName)->FindGlyph(codePoint) ||
           (alsoDefault && GetFont(kFallbackFontName)->FindGlyph(codePoint));
}

int TTextGraphic::GetLineCount() const
{
    return static_cast<int>(m_layout->lines.size());
}

int TTextGraphic::GetLinesFitting(float scale) const
{
    float height = 0.0f;
    for (int count = GetLineCount(); count > 0; --count) {
        height += scale *
                  (static_cast<float>(m_layout->lines[count - 1].height) + static_cast<float>(m_lineSpacing));
        if (height > static_cast<float>(m_height)) {
            return count;
        }
    }
    return 0;
}

TRect TTextGraphic::GetBounds(float scale) const
{
    std::optional<float> left;
    std::optional<float> right;
    for (const TTextLine& line : m_layout->GetLinesFrom(m_firstLine)) {
        const float start = BoxX(line, line.runs.front().startX, scale);
        const float end = BoxX(line, line.runs.back().endX, scale);
        left = std::min(start, left.value_or(start));
        right = std::max(end, right.value_or(end));
    }
    const double top = m_layout->yOffset + std::trunc(double{scale * m_layout->verticalShift});
    const double height = scale * static_cast<float>(m_layout->totalHeight);
    return {Truncate(left.value_or(0.0f)), Truncate(top), Truncate(right.value_or(0.0f)),
            Truncate(top + height)};
}

void TTextGraphic::Draw(const TTextDrawRequest& request) const
{
    const float scale = request.scale;
    if (!(scale > 0.0f)) {
        return;
    }
    const auto pointSize = static_cast<float>(m_pointSize);
    TVec2 position = request.position;
    position.y -= scale * pointSize * (m_firstLine - std::trunc(m_firstLine));
    if (!request.target) {
        position += ToVec2(TRenderer::Instance().GetViewport().TopLeft());
    }

    TCvMiniVecDraw& output = TCvMiniVecDraw::Instance();
    TextPainter painter(output, m_layout->text,
                        {position, scale, request.alpha, m_rotation, ToVec2(m_rotationOrigin), m_hotLink});
    output.Begin(request.target, m_blend);
    float top = m_layout->verticalShift + static_cast<float>(m_layout->yOffset) / scale;
    for (const TTextLine& line : m_layout->GetLinesFrom(m_firstLine)) {
        const float reach = scale * (top + pointSize);
        if (reach >= 0.0f && reach <= static_cast<float>(request.clipHeight)) {
            painter.DrawLine(line, top);
        }
        top += static_cast<float>(m_lineSpacing) + static_cast<float>(line.height);
    }
    output.End();
}

} // namespace TF50
