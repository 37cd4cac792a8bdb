#pragma once

#include "core/render/effects/basiceffect.h"
#include "core/render/lighting.h"

#include <array>

namespace TF50 {

/// A lit, textured pass over a mesh.
class T3dEffect : public TBasicEffect {
    TF50_CLASS(T3dEffect, TBasicEffect);

public:
    static constexpr std::size_t kMaxLights = 4;

    T3dEffect();

    std::shared_ptr<TEffect> Clone() const override;
    bool Apply(TRendererImpl& device, const TRendererState& state) override;
    void SaveToProto(TfProtoBuf::Effect& message) const override;
    void LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message) override;

    const TMaterial& GetMaterial() const { return m_material; }
    void SetMaterial(const TMaterial& material) { Change(m_material, material); }

    /// The effect's own lights come before the renderer's. An index past the last light is ignored.
    void SetLight(std::size_t index, const TLight& light);

    /// The effect's own ambient light, used in place of the renderer's default once it has been set.
    void SetColor(const TColor& color);

    ShadingMode GetShadingMode() const { return m_shadingMode; }
    void SetShadingMode(ShadingMode mode) { m_shadingMode = mode; }

private:
    TMaterial m_material;
    std::array<TLight, kMaxLights> m_lights;
    TColor m_color{0, 0, 0, 0};
    bool m_hasColor = false;
    ShadingMode m_shadingMode = ShadingMode::Gouraud;
};

} // namespace TF50
