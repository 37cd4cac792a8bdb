#pragma once

#include "core/render/effects/effect.h"

namespace TF50 {

/// The base of the effects that draw with one texture.
class TBasicEffect : public TEffect {
    TF50_CLASS(TBasicEffect, TEffect);

public:
    std::shared_ptr<TEffect> Clone() const override;
    bool Apply(TRendererImpl& device, const TRendererState& state) override;
    /// Also makes the texture repeat.
    void SetDefaults() override;
    void SaveToProto(TfProtoBuf::Effect& message) const override;
    void LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message) override;

    const std::shared_ptr<TTexture>& GetTexture() const final { return m_texture; }
    /// With no texture the vertex colours are drawn as they are.
    void SetTexture(const std::shared_ptr<TTexture>& texture) { m_texture = texture; }

    TextureFilter GetTextureFilter() const { return m_filter; }
    void SetTextureFilter(TextureFilter filter) { Change(m_filter, filter); }

    AddressMode GetAddressU() const { return m_addressU; }
    AddressMode GetAddressV() const { return m_addressV; }
    void SetAddressModes(AddressMode u, AddressMode v)
    {
        Change(m_addressU, u);
        Change(m_addressV, v);
    }

private:
    std::shared_ptr<TTexture> m_texture;
    TextureFilter m_filter = TextureFilter::Linear;
    AddressMode m_addressU = AddressMode::Clamp;
    AddressMode m_addressV = AddressMode::Clamp;
};

} // namespace TF50
