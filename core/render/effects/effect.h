#pragma once

#include "core/foundation/classid.h"
#include "core/foundation/drawinfo.h"
#include "core/foundation/tstring.h"
#include "core/platform/drawstate.h"

#include <memory>

namespace TfProtoBuf {
class Effect;
}

namespace TF50 {

class TRendererImpl;
class TTexture;
class TVertexBuffer;
struct TRendererState;

/// The states of one drawing pass, and a link in a chain of passes that all draw the same vertices.
class TEffect {
    TF50_ROOT_CLASS(TEffect);

public:
    TEffect() = default;
    virtual ~TEffect() = default;
    TEffect& operator=(const TEffect&) = delete;

    /// A copy that shares this effect's textures and the rest of its chain.
    virtual std::shared_ptr<TEffect> Clone() const;

    /// Hands the states to the device layer. False asks for `DrawCustom` in place of the plain vertices.
    virtual bool Apply(TRendererImpl& device, const TRendererState& state);
    virtual void DrawCustom(TRendererImpl& device, PrimitiveType type, const TVertexBuffer& vertices,
                            std::span<const std::uint16_t> indices);

    /// Reports, and forgets, the first change along the chain.
    bool HasChanged();

    /// Takes the states of a 3D pass: back faces culled, depth tested and written.
    virtual void SetDefaults();

    virtual const std::shared_ptr<TTexture>& GetTexture() const;

    virtual void SaveToProto(TfProtoBuf::Effect& message) const;
    /// `fileName` is the model file's, beside which textures are looked for.
    virtual void LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message);

    const std::shared_ptr<TEffect>& GetNext() const { return m_next; }
    void SetNext(const std::shared_ptr<TEffect>& next) { Change(m_next, next); }

    BlendMode GetBlendMode() const { return m_blendMode; }
    /// Also turns the alpha test off for the two modes that replace pixels, and on for the others.
    void SetBlendMode(BlendMode mode);

    CullMode GetCullMode() const { return m_cullMode; }
    void SetCullMode(CullMode mode) { Change(m_cullMode, mode); }

    /// Off, accumulating alpha leaves the target's colour as it is.
    void SetColorBlend(bool on) { Change(m_colorBlend, on); }

    /// Off, copying and accumulating leave the target's alpha as it is.
    void SetWriteAlpha(bool on) { Change(m_writeAlpha, on); }

    bool GetDepthTest() const { return m_depthTest; }
    void SetDepthTest(bool on) { Change(m_depthTest, on); }

    bool GetDepthWrite() const { return m_depthWrite; }
    void SetDepthWrite(bool on) { Change(m_depthWrite, on); }

    /// On, wholly transparent pixels are not drawn.
    void SetAlphaTest(bool on) { Change(m_alphaTest, on); }

    /// Public for `std::make_shared`; use `Clone`.
    TEffect(const TEffect&) = default;

protected:
    template <class Value>
    void Change(Value& field, const Value& value)
    {
        if (field != value) {
            field = value;
            m_changed = true;
        }
    }

private:
    std::shared_ptr<TEffect> m_next;
    BlendMode m_blendMode = BlendMode::Normal;
    CullMode m_cullMode = CullMode::None;
    bool m_colorBlend = true;
    bool m_writeAlpha = true;
    bool m_depthTest = false;
    bool m_depthWrite = false;
    bool m_alphaTest = true;
    bool m_changed = false;
};

/// Builds the chain that a model file's message describes; empty when the message names no effect class.
std::shared_ptr<TEffect> CreateEffectFromProto(const TString& fileName, const TfProtoBuf::Effect& message);

} // namespace TF50
