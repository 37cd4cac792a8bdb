// How every effect class is read from, and written to, a model file. It is all here so that the generated
// message classes stay out of the drawing code.

#include "core/foundation/log.h"
#include "core/model/proto/effect.pb.h"
#include "core/render/effects/colormessages.h"
#include "core/render/effects/effect2d.h"
#include "core/render/effects/inkingeffect.h"
#include "core/render/effects/toonshadingeffect.h"
#include "core/render/effects/valuemap.h"
#include "core/render/textures/texture.h"

namespace TF50 {

namespace {

constexpr ValueMap<BlendMode, TfProtoBuf::BlendMode, 6> kBlendModes{{
    {BlendMode::Inherit, TfProtoBuf::BLEND_UNSET},
    {BlendMode::Normal, TfProtoBuf::BLEND_NORMAL},
    {BlendMode::Opaque, TfProtoBuf::BLEND_OPAQUE},
    {BlendMode::AdditiveAlpha, TfProtoBuf::BLEND_ADDITIVE},
    {BlendMode::Subtractive, TfProtoBuf::BLEND_SUBTRACTIVE},
    {BlendMode::Multiplicative, TfProtoBuf::BLEND_MULTIPLICATIVE},
}};

constexpr ValueMap<CullMode, TfProtoBuf::CullMode, 4> kCullModes{{
    {CullMode::Unset, TfProtoBuf::CULL_UNSET},
    {CullMode::None, TfProtoBuf::CULL_NONE},
    {CullMode::Clockwise, TfProtoBuf::CULL_CLOCKWISE},
    {CullMode::CounterClockwise, TfProtoBuf::CULL_COUNTER_CLOCKWISE},
}};

constexpr ValueMap<TextureFilter, TfProtoBuf::TextureFilter, 3> kFilters{{
    {TextureFilter::Unset, TfProtoBuf::FILTER_UNSET},
    {TextureFilter::Point, TfProtoBuf::FILTER_POINT},
    {TextureFilter::Linear, TfProtoBuf::FILTER_LINEAR},
}};

constexpr ValueMap<AddressMode, TfProtoBuf::TextureAddress, 4> kAddressModes{{
    {AddressMode::Unset, TfProtoBuf::ADDRESS_UNSET},
    {AddressMode::Clamp, TfProtoBuf::ADDRESS_CLAMP},
    {AddressMode::Wrap, TfProtoBuf::ADDRESS_WRAP},
    {AddressMode::Mirror, TfProtoBuf::ADDRESS_MIRROR},
}};

constexpr ValueMap<ShadingMode, TfProtoBuf::ShadeMode, 3> kShadingModes{{
    {ShadingMode::Unset, TfProtoBuf::SHADE_UNSET},
    {ShadingMode::Flat, TfProtoBuf::SHADE_FLAT},
    {ShadingMode::Gouraud, TfProtoBuf::SHADE_GOURAUD},
}};

std::shared_ptr<TTexture> FindTexture(const TString& modelFile, const std::string& name)
{
    const std::size_t lastSlash = modelFile.View().rfind('/');
    const std::string folder(modelFile.View().substr(0, lastSlash == std::string_view::npos ? 0 : lastSlash));
    const auto beside = TTexture::Get(folder + "/" + name);
    return beside ? beside : TTexture::Get(name);
}

std::shared_ptr<TEffect> CreateEmptyEffect(const TfProtoBuf::Effect& message)
{
    if (message.has_inking_effect()) {
        return std::make_shared<TInkingEffect>();
    }
    if (message.has_toon_shading_effect()) {
        return std::make_shared<TToonShadingEffect>();
    }
    if (message.has_effect3d()) {
        return std::make_shared<T3dEffect>();
    }
    if (message.has_effect2d()) {
        return std::make_shared<T2dEffect>();
    }
    if (message.has_basic_effect()) {
        WriteLog("An un-subclassed TBasicEffect was found in the p3d file.  "
                 "TBasicEffects cannot be instantiated.");
        return nullptr;
    }
    return message.has_abstract_effect() ? std::make_shared<TEffect>() : nullptr;
}

} // namespace

std::shared_ptr<TEffect> CreateEffectFromProto(const TString& fileName, const TfProtoBuf::Effect& message)
{
    auto effect = CreateEmptyEffect(message);
    if (effect) {
        effect->LoadFromProto(fileName, message);
    }
    return effect;
}

void TEffect::SaveToProto(TfProtoBuf::Effect& message) const
{
    TfProtoBuf::AbstractEffect& part = *message.mutable_abstract_effect();
    part.set_depth_write(m_depthWrite);
    part.set_depth_test(m_depthTest);
    part.set_accumulate_color(m_colorBlend);
    part.set_blend_mode(kBlendModes.ToMessage(m_blendMode));
    part.set_cull_mode(kCullModes.ToMessage(m_cullMode));
    if (m_next) {
        m_next->SaveToProto(*message.mutable_next());
    }
}

void TEffect::LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message)
{
    const TfProtoBuf::AbstractEffect& part = message.abstract_effect();
    SetDepthWrite(part.depth_write());
    SetDepthTest(part.depth_test());
    SetColorBlend(part.accumulate_color());
    SetBlendMode(kBlendModes.ToEngine(part.blend_mode()));
    SetCullMode(kCullModes.ToEngine(part.cull_mode()));
    if (message.has_next()) {
        SetNext(CreateEffectFromProto(fileName, message.next()));
    }
}

void TBasicEffect::SaveToProto(TfProtoBuf::Effect& message) const
{
    TfProtoBuf::BasicEffect& part = *message.mutable_basic_effect();
    part.set_filter(kFilters.ToMessage(m_filter));
    part.set_address_u(kAddressModes.ToMessage(m_addressU));
    part.set_address_v(kAddressModes.ToMessage(m_addressV));
    if (m_texture) {
        part.set_texture(m_texture->GetName().Str());
    }
    TEffect::SaveToProto(message);
}

void TBasicEffect::LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message)
{
    const TfProtoBuf::BasicEffect& part = message.basic_effect();
    SetTextureFilter(kFilters.ToEngine(part.filter()));
    SetAddressModes(kAddressModes.ToEngine(part.address_u()), kAddressModes.ToEngine(part.address_v()));
    if (part.has_texture()) {
        m_texture = FindTexture(fileName, part.texture());
    }
    TEffect::LoadFromProto(fileName, message);
}

void T2dEffect::SaveToProto(TfProtoBuf::Effect& message) const
{
    // The part is empty, but without it the message would name no class.
    message.mutable_effect2d();
    TBasicEffect::SaveToProto(message);
}

void T3dEffect::SaveToProto(TfProtoBuf::Effect& message) const
{
    TBasicEffect::SaveToProto(message);
    TfProtoBuf::Effect3d& part = *message.mutable_effect3d();
    part.set_shade_mode(kShadingModes.ToMessage(m_shadingMode));
    part.set_use_color(m_hasColor);
    ColorToProto(m_color, *part.mutable_color());
    MaterialToProto(m_material, *part.mutable_material());
}

void T3dEffect::LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message)
{
    TBasicEffect::LoadFromProto(fileName, message);
    const TfProtoBuf::Effect3d& part = message.effect3d();
    m_shadingMode = kShadingModes.ToEngine(part.shade_mode());
    m_hasColor = part.use_color();
    m_color = ProtoToColor(part.color());
    m_material = MaterialFromProto(part.material());
}

void TToonShadingEffect::SaveToProto(TfProtoBuf::Effect& message) const
{
    TfProtoBuf::ToonShadingEffect& part = *message.mutable_toon_shading_effect();
    if (m_texture) {
        part.set_texture(m_texture->GetName().Str());
    }
    if (m_ramp) {
        part.set_shading_texture(m_ramp->GetName().Str());
    }
    part.set_use_color(m_hasColor);
    ColorToProto(m_color, *part.mutable_color());
    MaterialToProto(m_material, *part.mutable_material());
    TEffect::SaveToProto(message);
}

void TToonShadingEffect::LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message)
{
    const TfProtoBuf::ToonShadingEffect& part = message.toon_shading_effect();
    if (part.has_texture()) {
        m_texture = TTexture::Get(part.texture());
    }
    if (part.has_shading_texture()) {
        m_ramp = TTexture::Get(part.shading_texture());
    }
    m_hasColor = part.use_color();
    m_color = ProtoToColor(part.color());
    m_material = MaterialFromProto(part.material());
    TEffect::LoadFromProto(fileName, message);
}

void TInkingEffect::SaveToProto(TfProtoBuf::Effect& message) const
{
    T3dEffect::SaveToProto(message);
    TfProtoBuf::InkingEffect& part = *message.mutable_inking_effect();
    part.set_outline_width(m_width);
    ColorToProto(m_inkColor, *part.mutable_outline_color());
}

void TInkingEffect::LoadFromProto(const TString& fileName, const TfProtoBuf::Effect& message)
{
    T3dEffect::LoadFromProto(fileName, message);
    m_width = message.inking_effect().outline_width();
    m_inkColor = ProtoToColor(message.inking_effect().outline_color());
}

} // namespace TF50
