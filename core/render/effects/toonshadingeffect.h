#pragma once

#include "core/render/effects/effect.h"
#include "core/render/lighting.h"

#include <array>

namespace TF50 {

/// A cartoon pass over a mesh: how squarely the first light meets the surface picks a texel of a ramp
/// texture, which tints the mesh's own texture.
class TToonShadingEffect final : public TEffect {
    TF50_CLASS(TToonShadingEffect, TEffect);

public:
    static constexpr std::size_t kMaxLights = 3;

    TToonShadingEffect();

    std::shared_ptr<TEffect> Clone() const override;
    bool Apply(TRendererImpl& device, const TRendererState& state) override;
    void SaveToProto(TfProtoBuf::Effect& message) const override;
    void LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message) override;

    const std::shared_ptr<TTexture>& GetTexture() const override { return m_texture; }
    void SetTexture(const std::shared_ptr<TTexture>& texture) { m_texture = texture; }

    const std::shared_ptr<TTexture>& GetRampTexture() const { return m_ramp; }
    void SetRampTexture(const std::shared_ptr<TTexture>& ramp) { Change(m_ramp, ramp); }

    const TMaterial& GetMaterial() const { return m_material; }
    void SetMaterial(const TMaterial& material) { Change(m_material, material); }

    /// The effect's own lights come before the renderer's. An index past the last light is ignored.
    void SetLight(std::size_t index, const TLight& light);

private:
    std::shared_ptr<TTexture> m_texture;
    std::shared_ptr<TTexture> m_ramp;
    std::array<TLight, kMaxLights> m_lights;
    TMaterial m_material;
    bool m_hasColor = false;
    TColor m_color{0, 0, 0, 0};
};

} // namespace TF50
