#include "framework/navigation/editor/editordrawing.h"

#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"

#include <array>

namespace ZKT::Core::GraphNavigation {

TRect SquareAround(TVec2 center, float reach)
{
    return {Truncate(center.x - reach), Truncate(center.y - reach), Truncate(center.x + reach),
            Truncate(center.y + reach)};
}

void DrawEditorLine(TVec2 from, TVec2 to, const TColor& color)
{
    TRenderer& renderer = TRenderer::Instance();
    renderer.Get2dEffect()->SetTexture(nullptr);
    renderer.Get2dEffect()->SetBlendMode(BlendMode::Normal);
    const std::array ends{T2dVertex{{from.x, from.y, 0}, TColor32(color)},
                          T2dVertex{{to.x, to.y, 0}, TColor32(color)}};
    renderer.DrawVertices(PrimitiveType::LineList, ends);
}

void DrawEditorSquare(TVec2 center, float reach, const TColor& color)
{
    TRenderer& renderer = TRenderer::Instance();
    if (const TRect square = SquareAround(center, reach).Intersect(renderer.GetTargetRect());
        !square.IsEmpty()) {
        renderer.FillRect(square, color);
    }
}

} // namespace ZKT::Core::GraphNavigation
