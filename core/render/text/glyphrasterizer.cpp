#include "core/render/text/glyphrasterizer.h"

#include "core/foundation/log.h"
#include "core/render/text/glyphedges.h"
#include "core/render/text/textunits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace TF50 {

namespace {

constexpr int kReachInQuarters = kGlyphReach * kQuartersPerPixel;

float ClampToReach(float quarters)
{
    return std::clamp<float>(quarters, -kReachInQuarters, kReachInQuarters - 1);
}

/// Counts the covered samples of one row of pixels. It stores the difference between each pixel and the one
/// before, so that a span of any length costs four additions.
class CoverageRow {
public:
    /// Both ends are included, which keeps the hairlines of small text from vanishing.
    void AddSpan(int firstSample, int lastSample)
    {
        if (m_differences.empty()) {
            m_differences.resize(2 * kGlyphReach + 2);
        }
        AddStep(firstSample + kReachInQuarters, 1);
        AddStep(lastSample + kReachInQuarters + 1, -1);
    }

    /// Turns the row into runs and leaves it empty.
    void Emit(int y, GlyphLayer layer, std::vector<GlyphRun>& runs)
    {
        int sum = 0;
        int runCoverage = 0;
        int runStart = 0;
        for (int column = m_firstColumn; column <= m_lastColumn; ++column) {
            sum += std::exchange(m_differences[column], 0);
            const int coverage = std::min(sum, kOverCoverage);
            if (coverage == runCoverage) {
                continue;
            }
            if (runCoverage > 0) {
                runs.push_back({static_cast<std::int16_t>(runStart - kGlyphReach),
                                static_cast<std::int16_t>(column - kGlyphReach), static_cast<std::int16_t>(y),
                                static_cast<std::uint8_t>(runCoverage), layer});
            }
            runCoverage = coverage;
            runStart = column;
        }
        m_firstColumn = kNoColumn;
        m_lastColumn = 0;
    }

private:
    static constexpr int kNoColumn = std::numeric_limits<int>::max();

    void AddStep(int sample, int sign)
    {
        const int column = sample / kQuartersPerPixel;
        const int samplesBefore = sample % kQuartersPerPixel;
        m_differences[column] += sign * (kQuartersPerPixel - samplesBefore);
        m_differences[column + 1] += sign * samplesBefore;
        m_firstColumn = std::min(m_firstColumn, column);
        m_lastColumn = std::max(m_lastColumn, column + 1);
    }

    std::vector<int> m_differences;
    int m_firstColumn = kNoColumn;
    int m_lastColumn = 0;
};

/// Knows what is filled while a sample line is walked from left to right.
class FillState {
public:
    void Cross(const GlyphEdge& edge)
    {
        int& fill = m_fills[edge.group];
        if (edge.group < GlyphEdges::kStrokeGroups) {
            m_windings[edge.group] += edge.runsUp ? 1 : -1;
            fill = m_windings[edge.group] != 0 ? edge.fill : 0;
        } else {
            fill = fill == edge.fill ? 0 : edge.fill;
        }
    }

    /// The palette index of the highest group that fills, or 0.
    int GetFill() const
    {
        const auto top = std::find_if(m_fills.rbegin(), m_fills.rend(), [](int fill) { return fill != 0; });
        return top == m_fills.rend() ? 0 : *top;
    }

private:
    std::array<int, GlyphEdges::kMaxGroups> m_fills{};
    std::array<int, GlyphEdges::kStrokeGroups> m_windings{};
};

/// Sweeps sample lines down a glyph's edges. An edge counts on the lines below its top, down to its bottom.
class ScanConverter {
public:
    explicit ScanConverter(GlyphPhase phase) : m_phase(phase) {}

    std::vector<GlyphRun> Convert(std::vector<GlyphEdge> edges)
    {
        if (edges.empty()) {
            return {};
        }
        std::ranges::sort(edges, {}, &GlyphEdge::topY);
        const float bottom = std::ranges::max(edges, {}, &GlyphEdge::bottomY).bottomY;
        const auto firstLine = static_cast<int>(std::floor(ClampToReach(edges.front().topY)));
        const auto lastLine = static_cast<int>(std::floor(ClampToReach(bottom)));

        auto next = edges.cbegin();
        for (int line = firstLine; line <= lastLine; ++line) {
            const auto y = static_cast<float>(line);
            for (; next != edges.cend() && next->topY < y; ++next) {
                m_active.push_back({&*next, 0.0f});
            }
            MoveActiveEdgesTo(y);
            SampleLine();
            if (line == lastLine || PixelRowOf(line + 1) != PixelRowOf(line)) {
                EmitPixelRow(PixelRowOf(line));
            }
        }
        m_runs.shrink_to_fit();
        return std::move(m_runs);
    }

private:
    struct Crossing {
        const GlyphEdge* edge;
        float x;
    };

    int PixelRowOf(int line) const { return SplitQuarters(line + m_phase.y).pixel; }

    void MoveActiveEdgesTo(float y)
    {
        std::erase_if(m_active, [y](const Crossing& crossing) { return crossing.edge->bottomY < y; });
        for (Crossing& crossing : m_active) {
            crossing.x = crossing.edge->XAt(y) + static_cast<float>(m_phase.x);
        }
        std::ranges::sort(m_active, {}, &Crossing::x);
    }

    void SampleLine()
    {
        FillState state;
        int spanFill = 0;
        int spanStart = 0;
        for (const Crossing& crossing : m_active) {
            state.Cross(*crossing.edge);
            const int fill = state.GetFill();
            if (fill == spanFill) {
                continue;
            }
            const auto x = static_cast<int>(std::lround(ClampToReach(crossing.x)));
            if (spanFill != 0 && x != spanStart) {
                m_rows[static_cast<std::size_t>(LayerOfPaletteIndex(spanFill))].AddSpan(spanStart, x);
            }
            spanFill = fill;
            spanStart = x;
        }
    }

    void EmitPixelRow(int y)
    {
        for (std::size_t layer = 0; layer < m_rows.size(); ++layer) {
            m_rows[layer].Emit(y, static_cast<GlyphLayer>(layer), m_runs);
        }
    }

    GlyphPhase m_phase;
    std::vector<Crossing> m_active;
    std::array<CoverageRow, kGlyphLayerCount> m_rows;
    std::vector<GlyphRun> m_runs;
};

} // namespace

GlyphPicture RasterizeGlyph(std::span<const std::uint8_t> outline, const GlyphTransform& transform,
                            GlyphPhase phase)
{
    auto traced = TraceOutline(outline, transform);
    if (!traced) {
        WriteLog("ERROR: A glyph's outline is damaged.");
        return {};
    }
    return {ScanConverter(phase).Convert(std::move(traced->edges)), traced->ownColors};
}

} // namespace TF50
