#pragma once

#include "core/foundation/rect.h"
#include "core/render/text/glyphcache.h"
#include "core/render/text/textblender.h"
#include "core/render/textures/texturelock.h"
#include "core/render/vertex.h"

#include <memory>
#include <optional>

namespace TF50 {

/// Colours glyphs and puts them on the renderer's current target, as one-pixel-high quads, or into the pixels
/// of a texture. A block of text is drawn between `Begin` and `End`. Main thread only.
class TCvMiniVecDraw {
public:
    static TCvMiniVecDraw& Instance();

    /// A target stays locked until `End`; one that cannot be locked receives nothing.
    void Begin(std::shared_ptr<TTexture> target, TextBlend blend);
    void End();

    /// The point, in pixels, that pen positions count from.
    void SetOrigin(TVec2 origin);
    void SetPaletteColour(GlyphLayer layer, const TColor& color, float alphaFactor);
    /// The pen is in quarter pixels.
    void DrawGlyph(const GlyphOutline& outline, const GlyphTransform& transform, TPoint pen);

private:
    TCvMiniVecDraw() = default;

    void DrawRun(const GlyphRun& run, TPoint pixel, TColor32 color);
    void AddQuad(const TRect& rect, TColor32 color);
    void FlushVertices();

    GlyphCache m_cache;
    std::array<TColor32, kGlyphLayerCount> m_palette;
    /// In quarter pixels.
    TPoint m_origin;

    std::shared_ptr<TTexture> m_target;
    std::optional<TTextureLock> m_lock;
    std::optional<TextBlender> m_blender;
    std::vector<TTransformedVertex> m_vertices;
};

} // namespace TF50
