#include "core/render/rendersettings.h"

#include "core/foundation/mat4.h"

#include <bit>
#include <cmath>

namespace TF50 {

namespace {

constexpr BlendFactors kReplace{BlendFactor::One, BlendFactor::Zero};
constexpr BlendFactors kKeep{BlendFactor::Zero, BlendFactor::One};
constexpr BlendFactors kSum{BlendFactor::One, BlendFactor::One};
constexpr BlendFactors kOver{BlendFactor::SourceAlpha, BlendFactor::InverseSourceAlpha};

constexpr BlendState ForAllChannels(BlendFactors factors)
{
    return {factors, factors};
}

DeviceVector ToDeviceVector(const TColor& color)
{
    return {color.r, color.g, color.b, color.a};
}

DeviceVector ToViewSpace(const TVec3& vector, float w, const TMat4& view)
{
    const TVec4 seen = view.Transform(TVec4{vector.x, vector.y, vector.z, w});
    return {seen.x, seen.y, seen.z, w};
}

DeviceLight ToDeviceLight(const TLight& light, const TMaterial& material, const TMat4& view)
{
    DeviceLight result;
    result.ambient = ToDeviceVector(light.ambient * material.ambient);
    result.diffuse = ToDeviceVector(light.diffuse * material.diffuse);
    result.specular = ToDeviceVector(light.specular * material.specular);
    result.position = light.type == LightType::Directional ? ToViewSpace(-light.direction, 0, view)
                                                           : ToViewSpace(light.position, 1, view);
    result.attenuation = {light.attenuation0, light.attenuation1, light.attenuation2, light.range};
    if (light.type == LightType::Spot) {
        result.axis = ToViewSpace(light.direction, 0, view);
        result.axis.back() = 1;
        result.cone = {std::cos(light.theta / 2), std::cos(light.phi / 2)};
    }
    return result;
}

} // namespace

DeviceMatrix ToDeviceMatrix(const TMat4& matrix)
{
    return std::bit_cast<DeviceMatrix>(matrix);
}

std::optional<BlendState> TRenderSettings::GetBlendState() const
{
    switch (blendMode) {
    case BlendMode::Normal:
        return ForAllChannels(kOver);
    case BlendMode::Opaque:
        return ForAllChannels(kReplace);
    case BlendMode::AdditiveAlpha:
        return ForAllChannels({BlendFactor::SourceAlpha, BlendFactor::One});
    case BlendMode::Subtractive:
        return ForAllChannels({BlendFactor::Zero, BlendFactor::InverseSourceColor});
    case BlendMode::Multiplicative:
        return ForAllChannels({BlendFactor::Zero, BlendFactor::SourceColor});
    case BlendMode::Copy:
        return BlendState{kReplace, writeAlpha ? kReplace : kKeep};
    case BlendMode::AlphaAccumulate:
        return BlendState{colorBlend ? kOver : kKeep, writeAlpha ? kSum : kKeep};
    case BlendMode::Inherit:
        break;
    }
    return std::nullopt;
}

AlphaSource TRenderSettings::GetAlphaSource() const
{
    if (blendMode == BlendMode::Opaque || blendMode == BlendMode::Subtractive) {
        return AlphaSource::One;
    }
    return blendMode == BlendMode::Copy ? AlphaSource::Texture : AlphaSource::Product;
}

bool TRenderSettings::NeedsAlphaTest() const
{
    const bool weighedByAlpha = blendMode == BlendMode::Normal || blendMode == BlendMode::AdditiveAlpha ||
                                blendMode == BlendMode::AlphaAccumulate;
    return alphaTest && (depthWrite || !weighedByAlpha);
}

bool TRenderSettings::IsWireframe() const
{
    return shadingMode != ShadingMode::Unset && shadingMode != ShadingMode::Flat &&
           shadingMode != ShadingMode::Gouraud && shadingMode != ShadingMode::Shader;
}

VertexLighting TRenderSettings::GetLighting(const TMat4& world, const TMat4& view, bool highlights) const
{
    const TColor ambient = TColor32(ambientColor).ToColor() * material.ambient;
    const TColor& emissive = material.emissive;

    VertexLighting lighting;
    lighting.worldView = ToDeviceMatrix(world * view);
    lighting.baseColor = {emissive.r + ambient.r, emissive.g + ambient.g, emissive.b + ambient.b,
                          material.diffuse.a};
    lighting.specularPower = material.power;
    for (const TLight& light : lights) {
        if (light.enabled && lighting.lightCount < VertexLighting::kMaxLights) {
            DeviceLight& slot = lighting.lights[static_cast<std::size_t>(lighting.lightCount++)];
            slot = ToDeviceLight(light, material, view);
            if (!highlights) {
                slot.specular = {};
            }
        }
    }
    return lighting;
}

ToonShading TRenderSettings::GetToonShading(const TMat4& world) const
{
    const TLight light = lights.empty() ? TLight{} : lights.front();
    return {
        .world = ToDeviceMatrix(world),
        .towardsLight = {-light.direction.x, -light.direction.y, -light.direction.z, 0},
        .color = ToDeviceVector(light.diffuse * material.diffuse),
    };
}

} // namespace TF50
