#include "framework/display/zktsprite.h"

#include "core/render/textures/texture.h"
#include "framework/display/geometry.h"

namespace ZKT::Core {
namespace {

TVec2 DrawnSize(TTexture& texture, const TDrawInfo& info)
{
    return ToVec2(info.Has(DrawFlag::SourceRect) ? TPoint{info.sourceRect.Width(), info.sourceRect.Height()}
                                                 : TPoint{texture.GetWidth(), texture.GetHeight()});
}

TVec2 RegistrationPoint(const TDrawInfo& info, TVec2 size)
{
    return info.Has(DrawFlag::FromOrigin) ? info.origin : size / 2;
}

} // namespace

std::shared_ptr<ZktSprite> ZktSprite::Create()
{
    return std::make_shared<ZktSprite>();
}

void ZktSprite::SetTexture(std::shared_ptr<TTexture> texture)
{
    m_texture = std::move(texture);
}

void ZktSprite::Draw(const TDrawInfo& info)
{
    if (m_texture) {
        m_texture->Draw(info);
    }
}

TRect ZktSprite::GetBounds(const TDrawInfo& info) const
{
    return m_texture ? Measure(*m_texture, info) : TRect();
}

bool ZktSprite::HitTest(const TPoint& point, const TDrawInfo& info, int alphaThreshold) const
{
    const auto pixel = m_texture ? FindPixel(*m_texture, point, info) : std::nullopt;
    return pixel && (alphaThreshold <= 0 || m_texture->GetPixelAlpha(pixel->x, pixel->y) >= alphaThreshold);
}

TRect ZktSprite::Measure(TTexture& texture, const TDrawInfo& info)
{
    const TVec2 size = DrawnSize(texture, info);
    return TransformedBounds(info.transform, -RegistrationPoint(info, size), size);
}

std::optional<TPoint> ZktSprite::FindPixel(TTexture& texture, const TPoint& point, const TDrawInfo& info)
{
    const TVec2 size = DrawnSize(texture, info);
    TVec2 local = InvertAffineMatrix(info.transform).Transform(ToVec2(point)) + RegistrationPoint(info, size);
    // Asked this way round, the NaNs of an image scaled to nothing miss too.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(local.x >= 0 && local.x < size.x && local.y >= 0 && local.y < size.y)) {
        return std::nullopt;
    }
    if (info.Has(DrawFlag::SourceRect)) {
        local += ToVec2(info.sourceRect.TopLeft());
    }
    // The first row and column of a texture count as its border.
    const TRect solid{1, 1, texture.GetWidth(), texture.GetHeight()};
    const TPoint pixel = ToPoint(local);
    return solid.Contains(pixel) ? std::optional(pixel) : std::nullopt;
}

} // namespace ZKT::Core
