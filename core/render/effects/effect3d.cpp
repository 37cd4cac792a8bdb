#include "core/render/effects/effect3d.h"

#include "core/render/rendererimpl.h"
#include "core/render/rendererstate.h"

namespace TF50 {

T3dEffect::T3dEffect()
{
    m_lights.fill({.enabled = false});
    TBasicEffect::SetDefaults();
}

std::shared_ptr<TEffect> T3dEffect::Clone() const
{
    return std::make_shared<T3dEffect>(*this);
}

bool T3dEffect::Apply(TRendererImpl& device, const TRendererState& state)
{
    device.SetMaterial(m_material);
    device.SetShadingMode(m_shadingMode);
    device.SetAmbientColor(m_hasColor ? m_color : state.defaultColor);
    state.ApplyLights(device, m_lights, kMaxLights);
    return TBasicEffect::Apply(device, state);
}

void T3dEffect::SetLight(std::size_t index, const TLight& light)
{
    if (index < kMaxLights) {
        Change(m_lights[index], light);
    }
}

void T3dEffect::SetColor(const TColor& color)
{
    Change(m_color, color);
    Change(m_hasColor, true);
}

} // namespace TF50
