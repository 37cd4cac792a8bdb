#include "core/render/effects/inkingeffect.h"

#include "core/render/effects/silhouette.h"
#include "core/render/rendererimpl.h"

namespace TF50 {

std::shared_ptr<TEffect> TInkingEffect::Clone() const
{
    return std::make_shared<TInkingEffect>(*this);
}

bool TInkingEffect::Apply(TRendererImpl& device, const TRendererState& state)
{
    SetMaterial({m_inkColor, m_inkColor, m_inkColor, m_inkColor, 0});
    SetColor(m_inkColor);
    T3dEffect::Apply(device, state);
    device.SetShadingMode(ShadingMode::Flat);
    device.SetCullMode(CullMode::None);
    return false;
}

void TInkingEffect::DrawCustom(TRendererImpl& device, PrimitiveType, const TVertexBuffer& vertices,
                               std::span<const std::uint16_t> indices)
{
    const TMat4 world = device.GetWorldTransform();
    const TMat4 view = device.GetViewTransform();
    const TMat4 projection = device.GetProjectionTransform();
    const TVec2 size = ToVec2({device.GetViewport().Width(), device.GetViewport().Height()});

    const TSilhouette silhouette(m_width, TColor32(m_inkColor), world * view, projection, size);
    const auto strokes = silhouette.Build(vertices.GetLitVertices(), indices);

    device.SetWorldTransform({});
    device.SetViewTransform({});
    device.SetProjectionTransform(TMat4::Ortho(0, size.x, size.y, 0, 0, 1));
    device.GetDrawCache().DrawVertices(PrimitiveType::TriangleList, strokes);
    device.SetWorldTransform(world);
    device.SetViewTransform(view);
    device.SetProjectionTransform(projection);
}

} // namespace TF50
