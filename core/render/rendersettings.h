#pragma once

#include "core/foundation/drawinfo.h"
#include "core/platform/drawstate.h"
#include "core/render/lighting.h"

#include <memory>
#include <optional>
#include <vector>

namespace TF50 {

class TSurfaceTexture;
struct TMat4;

/// The states that effects ask for, in the engine's terms, and what they come to in the device's.
struct TRenderSettings {
    ShadingMode shadingMode = ShadingMode::Gouraud;
    bool flat = false; ///< Whether flat or Gouraud shading was asked for last.
    BlendMode blendMode = BlendMode::Normal;
    bool colorBlend = true;
    bool writeAlpha = true;
    bool alphaTest = false;
    CullMode cullMode = CullMode::None;
    bool depthTest = false;
    bool depthWrite = false;
    std::shared_ptr<TSurfaceTexture> texture;
    TextureFilter filter = TextureFilter::Linear;
    AddressMode addressU = AddressMode::Clamp;
    AddressMode addressV = AddressMode::Clamp;
    std::shared_ptr<TSurfaceTexture> ramp;
    std::vector<TLight> lights;
    TColor ambientColor{0, 0, 0, -1};
    TMaterial material;

    /// Nothing for a number that is no blend mode.
    std::optional<BlendState> GetBlendState() const;
    AlphaSource GetAlphaSource() const;
    /// False also where the test is on but cannot change the picture, since it slows the drawing.
    bool NeedsAlphaTest() const;
    bool IsWireframe() const;
    VertexLighting GetLighting(const TMat4& world, const TMat4& view, bool highlights) const;
    /// All but the ramp, which only the device can supply.
    ToonShading GetToonShading(const TMat4& world) const;
};

DeviceMatrix ToDeviceMatrix(const TMat4& matrix);

} // namespace TF50
