#pragma once

#include "core/render/effects/effect3d.h"

namespace TF50 {

/// A pass that draws the outline of a lit mesh, as the camera sees it, in place of the mesh.
class TInkingEffect final : public T3dEffect {
    TF50_CLASS(TInkingEffect, T3dEffect);

public:
    std::shared_ptr<TEffect> Clone() const override;
    bool Apply(TRendererImpl& device, const TRendererState& state) override;
    void DrawCustom(TRendererImpl& device, PrimitiveType type, const TVertexBuffer& vertices,
                    std::span<const std::uint16_t> indices) override;
    void SaveToProto(TfProtoBuf::Effect& message) const override;
    void LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message) override;

    const TColor& GetInkColor() const { return m_inkColor; }
    void SetInkColor(const TColor& color) { Change(m_inkColor, color); }

    /// In pixels.
    float GetWidth() const { return m_width; }
    void SetWidth(float width) { Change(m_width, width); }

private:
    TColor m_inkColor{0, 0, 0, 1};
    float m_width = 3;
};

} // namespace TF50
