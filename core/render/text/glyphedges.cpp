#include "core/render/text/glyphedges.h"

#include "core/foundation/binaryreader.h"
#include "core/foundation/numeric.h"
#include "core/foundation/vec.h"
#include "core/render/text/fontformat.h"
#include "core/render/text/textunits.h"

#include <cmath>

namespace TF50 {

namespace {

using FontFormat::Opcode;

/// Far more than any letter needs; it keeps a hostile font from stalling the game.
constexpr int kMaxCommands = 4096;
constexpr int kLinesPerCurve = 3;

/// Wider strokes need more corners to look round.
int CountCapSides(float strokeWidth)
{
    if (strokeWidth <= 2.0f) {
        return 2;
    }
    return strokeWidth <= 4.0f ? 4 : 6;
}

class OutlineTracer {
public:
    OutlineTracer(std::span<const std::uint8_t> outline, const GlyphTransform& transform)
        : m_reader(outline), m_transform(transform)
    {
    }

    std::optional<GlyphEdges> Trace()
    {
        for (int count = 0; count < kMaxCommands; ++count) {
            const auto opcode = static_cast<Opcode>(m_reader.Read<std::uint8_t>());
            if (opcode == Opcode::End) {
                return std::move(m_result);
            }
            if (!Execute(opcode)) {
                break;
            }
        }
        return std::nullopt;
    }

private:
    bool Execute(Opcode opcode)
    {
        switch (opcode) {
        case Opcode::BeginGroup:
            m_fillBase = m_colorCount;
            m_firstFill = m_secondFill = 0;
            return ++m_group < GlyphEdges::kMaxGroups;
        case Opcode::FirstFill:
            m_firstFill = ReadFill();
            break;
        case Opcode::SecondFill:
            m_secondFill = ReadFill();
            break;
        case Opcode::MoveTo:
            m_point = ReadPoint();
            break;
        case Opcode::LineTo:
            LineTo(ReadPoint());
            break;
        case Opcode::CurveTo:
            ReadCurve();
            break;
        case Opcode::DefineColor:
            ReadColor();
            break;
        default:
            return false;
        }
        return m_reader.Ok();
    }

    std::uint8_t ReadFill()
    {
        const auto fill = m_reader.Read<std::uint8_t>();
        return static_cast<std::uint8_t>(fill == 0 ? 0 : fill + m_fillBase);
    }

    TVec2 ReadPoint()
    {
        const float x = m_reader.Read<std::int16_t>();
        const float y = m_reader.Read<std::int16_t>();
        return TVec2{x, y} / FontFormat::kStepsPerUnit;
    }

    void ReadCurve()
    {
        const TVec2 start = m_point;
        const TVec2 control = ReadPoint();
        const TVec2 end = ReadPoint();
        for (int i = 1; i < kLinesPerCurve; ++i) {
            const float t = static_cast<float>(i) / kLinesPerCurve;
            LineTo(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
        }
        LineTo(end);
    }

    void ReadColor()
    {
        const auto red = m_reader.Read<std::uint8_t>();
        const auto green = m_reader.Read<std::uint8_t>();
        const auto blue = m_reader.Read<std::uint8_t>();
        const GlyphLayer layer = LayerOfPaletteIndex(++m_colorCount);
        m_result.ownColors[static_cast<std::size_t>(layer)] = TColor32(red, green, blue);
    }

    void LineTo(TVec2 end)
    {
        if (end == m_point) {
            return;
        }
        const auto& widths = m_transform.strokeWidths;
        for (std::uint8_t stroke = 0; stroke < widths.size() && widths[stroke] != 0.0f; ++stroke) {
            StrokeSegment(m_point, end, stroke);
        }
        AddEdge(m_point, end, m_firstFill != 0 ? m_firstFill : m_secondFill, m_group);
        m_point = end;
    }

    /// Adds a capsule: half a circle around each end, joined along the sides.
    void StrokeSegment(TVec2 start, TVec2 end, std::uint8_t stroke)
    {
        const float width = m_transform.strokeWidths[stroke];
        const TVec2 direction = (end - start).Normalized() * (width * kQuartersPerPixel);
        const TVec2 along{direction.x / m_transform.horizontalScale, direction.y / m_transform.verticalScale};
        const TVec2 across{along.y, -along.x};
        const int sides = CountCapSides(width);
        const auto fill = static_cast<std::uint8_t>(kFirstStrokeIndex - stroke);

        const TVec2 first = start + across;
        TVec2 previous = first;
        for (const auto& [centre, sign] : {std::pair(start, 1.0f), std::pair(end, -1.0f)}) {
            for (int corner = 0; corner <= sides; ++corner) {
                const float angle = kPi * static_cast<float>(corner) / static_cast<float>(sides);
                const TVec2 point = centre + (across * std::cos(angle) - along * std::sin(angle)) * sign;
                AddEdge(previous, point, fill, stroke);
                previous = point;
            }
        }
        AddEdge(previous, first, fill, stroke);
    }

    TVec2 ToGrid(TVec2 point) const
    {
        if (m_transform.oblique) {
            point.x -= point.y * kItalicSlant;
        }
        return m_transform.rotation.Turn(
            {point.x * m_transform.horizontalScale, point.y * m_transform.verticalScale});
    }

    void AddEdge(TVec2 from, TVec2 to, std::uint8_t fill, std::uint8_t group)
    {
        TVec2 top = ToGrid(from);
        TVec2 bottom = ToGrid(to);
        const bool runsUp = bottom.y < top.y;
        if (runsUp) {
            std::swap(top, bottom);
        }
        const float slope = (bottom.x - top.x) / (bottom.y - top.y);
        const bool meetsSampleLine = std::floor(top.y) != std::floor(bottom.y);
        if (meetsSampleLine && std::isfinite(slope) && std::isfinite(bottom.y - top.y)) {
            m_result.edges.push_back({top.x, top.y, bottom.y, slope, runsUp, fill, group});
        }
    }

    TBinaryReader m_reader;
    const GlyphTransform& m_transform;
    GlyphEdges m_result;

    TVec2 m_point;
    std::uint8_t m_group = GlyphEdges::kStrokeGroups;
    std::uint8_t m_firstFill = 0;
    std::uint8_t m_secondFill = 0;
    int m_fillBase = 0;
    int m_colorCount = 0;
};

} // namespace

std::optional<GlyphEdges> TraceOutline(std::span<const std::uint8_t> outline, const GlyphTransform& transform)
{
    return OutlineTracer(outline, transform).Trace();
}

} // namespace TF50
