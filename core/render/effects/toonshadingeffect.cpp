#include "core/render/effects/toonshadingeffect.h"

#include "core/render/rendererimpl.h"
#include "core/render/rendererstate.h"

namespace TF50 {

TToonShadingEffect::TToonShadingEffect()
{
    m_lights.fill({.enabled = false});
    TEffect::SetDefaults();
}

std::shared_ptr<TEffect> TToonShadingEffect::Clone() const
{
    return std::make_shared<TToonShadingEffect>(*this);
}

bool TToonShadingEffect::Apply(TRendererImpl& device, const TRendererState& state)
{
    device.SetRampTexture(m_ramp);
    state.ApplyLights(device, m_lights, kMaxLights);
    if (m_hasColor) {
        device.SetAmbientColor(m_color);
    }
    device.SetMaterial(m_material);
    device.SetShadingMode(ShadingMode::Shader);
    return TEffect::Apply(device, state);
}

void TToonShadingEffect::SetLight(std::size_t index, const TLight& light)
{
    if (index < kMaxLights) {
        Change(m_lights[index], light);
    }
}

} // namespace TF50
