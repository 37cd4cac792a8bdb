#include "core/render/effects/effect2d.h"

namespace TF50 {

std::shared_ptr<TEffect> T2dEffect::Clone() const
{
    return std::make_shared<T2dEffect>(*this);
}

void T2dEffect::Reset()
{
    SetBlendMode(BlendMode::Normal);
    SetColorBlend(true);
    SetWriteAlpha(true);
    SetTextureFilter(TextureFilter::Linear);
    SetAddressModes(AddressMode::Clamp, AddressMode::Clamp);
    SetCullMode(CullMode::None);
    SetDepthTest(false);
    SetDepthWrite(false);
}

std::shared_ptr<T2dEffect> CreateDefault2dEffect()
{
    return std::make_shared<T2dEffect>();
}

} // namespace TF50
