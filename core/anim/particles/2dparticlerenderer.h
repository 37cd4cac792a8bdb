#pragma once

#include "core/anim/particles/particlerenderer.h"
#include "core/foundation/drawinfo.h"

namespace TF50 {

class TAnimatedTexture;

/// Draws each particle as a textured, tinted and turned quad, inside the renderer's 2D mode. Its members are
/// pPosition, pUp, pScale, pColor and pFrame; its one option is "blendmode".
class T2dParticleRenderer : public TParticleRenderer {
public:
    /// Draws the newest particle first, so older ones cover it.
    void Draw(const TVec3& origin, float alpha, const TParticleCollection& particles) override;
    void SetTexture(std::shared_ptr<TTexture> texture) override;
    void SetOption(const TString& name, std::span<const float> values) override;
    std::span<const float> GetDefaults() const override;
    const char* GetMemberScript() const override;

private:
    void DrawStill(const TVec3& origin, float alpha, const TParticleCollection& particles) const;
    void DrawFrames(TAnimatedTexture& texture, const TVec3& origin, float alpha,
                    const TParticleCollection& particles);
    void MeasureTexture();

    BlendMode m_blendMode = BlendMode::Normal;
    TVec2 m_frameSize{1.0f, 1.0f};
    std::shared_ptr<TTexture> m_texture;
};

} // namespace TF50
