#include "core/render/effects/basiceffect.h"

#include "core/render/rendererimpl.h"

namespace TF50 {

std::shared_ptr<TEffect> TBasicEffect::Clone() const
{
    return std::make_shared<TBasicEffect>(*this);
}

bool TBasicEffect::Apply(TRendererImpl& device, const TRendererState& state)
{
    device.SetTextureFilter(m_filter);
    device.SetAddressModes(m_addressU, m_addressV);
    return TEffect::Apply(device, state);
}

void TBasicEffect::SetDefaults()
{
    SetAddressModes(AddressMode::Wrap, AddressMode::Wrap);
    TEffect::SetDefaults();
}

} // namespace TF50
