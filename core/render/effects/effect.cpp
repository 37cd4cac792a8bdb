#include "core/render/effects/effect.h"

#include "core/render/rendererimpl.h"

#include <utility>

namespace TF50 {

std::shared_ptr<TEffect> TEffect::Clone() const
{
    return std::make_shared<TEffect>(*this);
}

bool TEffect::Apply(TRendererImpl& device, const TRendererState&)
{
    device.SelectBlendMode(m_blendMode);
    device.SetColorBlend(m_colorBlend);
    device.SetWriteAlpha(m_writeAlpha);
    device.SetAlphaTest(m_alphaTest);
    device.SetCullMode(m_cullMode);
    device.SetDepthTest(m_depthTest);
    device.SetDepthWrite(m_depthWrite);
    return true;
}

void TEffect::DrawCustom(TRendererImpl&, PrimitiveType, const TVertexBuffer&, std::span<const std::uint16_t>)
{
}

bool TEffect::HasChanged()
{
    return std::exchange(m_changed, false) || (m_next && m_next->HasChanged());
}

void TEffect::SetDefaults()
{
    SetCullMode(CullMode::CounterClockwise);
    SetDepthTest(true);
    SetDepthWrite(true);
}

const std::shared_ptr<TTexture>& TEffect::GetTexture() const
{
    static const std::shared_ptr<TTexture> kNone;
    return kNone;
}

void TEffect::SetBlendMode(BlendMode mode)
{
    Change(m_blendMode, mode);
    SetAlphaTest(mode != BlendMode::Opaque && mode != BlendMode::Copy);
}

} // namespace TF50
