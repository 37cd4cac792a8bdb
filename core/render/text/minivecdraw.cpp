#include "core/render/text/minivecdraw.h"

#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"
#include "core/render/text/textunits.h"
#include "core/script/windows/windowmanager.h"

namespace TF50 {

namespace {

constexpr std::size_t kVerticesPerQuad = 6;
constexpr std::size_t kBatchVertices = 256 * kVerticesPerQuad;
constexpr float kDepth = 0.1f;

/// Glyphs this many quarter pixels away are off every target, and their positions could overflow.
constexpr std::int64_t kFarAway = 1 << 24;

} // namespace

TCvMiniVecDraw& TCvMiniVecDraw::Instance()
{
    static TCvMiniVecDraw instance;
    return instance;
}

void TCvMiniVecDraw::Begin(std::shared_ptr<TTexture> target, TextBlend blend)
{
    m_target = std::move(target);
    if (!m_target) {
        TRenderer::Instance().Get2dEffect()->SetTexture(nullptr);
    } else if (const TTextureLock& lock = m_lock.emplace(*m_target, LockMode::ReadWrite)) {
        m_blender.emplace(*lock, blend);
    }
}

void TCvMiniVecDraw::End()
{
    FlushVertices();
    if (TWindowManager* windows = TWindowManager::Instance(); windows && m_blender) {
        windows->Invalidate();
    }
    m_blender.reset();
    m_lock.reset();
    m_target.reset();
}

void TCvMiniVecDraw::SetOrigin(TVec2 origin)
{
    m_origin = ToPoint(origin * kQuartersPerPixel);
}

void TCvMiniVecDraw::SetPaletteColour(GlyphLayer layer, const TColor& color, float alphaFactor)
{
    TColor32 packed(color);
    packed.SetAlpha(Truncate<std::uint8_t>(packed.GetAlpha() * alphaFactor));
    m_palette[static_cast<std::size_t>(layer)] = packed;
}

void TCvMiniVecDraw::DrawGlyph(const GlyphOutline& outline, const GlyphTransform& transform, TPoint pen)
{
    const std::int64_t quarterX = std::int64_t{m_origin.x} + pen.x;
    const std::int64_t quarterY = std::int64_t{m_origin.y} + pen.y;
    if (std::abs(quarterX) > kFarAway || std::abs(quarterY) > kFarAway) {
        return;
    }
    const PixelAndPhase x = SplitQuarters(static_cast<int>(quarterX));
    const PixelAndPhase y = SplitQuarters(static_cast<int>(quarterY));

    const GlyphPicture& picture = m_cache.Get(outline, transform, {x.phase, y.phase});
    for (const GlyphRun& run : picture.runs) {
        const auto layer = static_cast<std::size_t>(run.layer);
        DrawRun(run, {x.pixel, y.pixel}, picture.ownColors[layer].value_or(m_palette[layer]));
    }
}

void TCvMiniVecDraw::DrawRun(const GlyphRun& run, TPoint pixel, TColor32 color)
{
    const TRect rect = TRect{run.left, run.y, run.right, run.y + 1}.Offset(pixel);
    if (m_blender) {
        m_blender->Blend(rect.left, rect.right, rect.top, color, run.coverage);
    } else if (!m_target && color.GetAlpha() != 0) {
        AddQuad(rect, ApplyCoverage(color, run.coverage));
    }
}

void TCvMiniVecDraw::AddQuad(const TRect& rect, TColor32 color)
{
    // The whole coordinates of transformed vertices are the centres of pixels.
    const auto corner = [color](int x, int y) {
        return TTransformedVertex{
            .position = {static_cast<float>(x) - 0.5f, static_cast<float>(y) - 0.5f, kDepth}, .color = color};
    };
    const TTransformedVertex topLeft = corner(rect.left, rect.top);
    const TTransformedVertex bottomRight = corner(rect.right, rect.bottom);
    m_vertices.insert(m_vertices.end(), {topLeft, corner(rect.right, rect.top), bottomRight, topLeft,
                                         bottomRight, corner(rect.left, rect.bottom)});
    if (m_vertices.size() >= kBatchVertices) {
        FlushVertices();
    }
}

void TCvMiniVecDraw::FlushVertices()
{
    if (!m_vertices.empty()) {
        TRenderer::Instance().DrawVertices(PrimitiveType::TriangleList, m_vertices);
        m_vertices.clear();
    }
}

} // namespace TF50
