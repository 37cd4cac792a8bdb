#pragma once

#include "core/foundation/color.h"
#include "core/foundation/vec.h"

namespace TF50 {

/// How lit vertices become pixels. Unset keeps the flat or smooth shading of the draw before.
enum class ShadingMode { Unset = -1, Wireframe, Flat, Gouraud, Shader, WireframeOverlay };

enum class LightType { Directional, Point, Spot };

/// A light in world space.
struct TLight {
    /// The longest range whose square is still a float.
    static constexpr float kMaxRange = 1.8446743e19f;

    LightType type = LightType::Directional;
    TColor diffuse{1, 1, 1, 0};
    TColor specular{0, 0, 0, 0};
    TColor ambient{0, 0, 0, 0};
    TVec3 position{0, 0, 0};
    TVec3 direction{0, 0, 1};
    float range = kMaxRange;
    float attenuation0 = 0;
    float attenuation1 = 0;
    float attenuation2 = 0;
    float theta = 0; ///< The full angle of a spot light's inner cone, in radians.
    float phi = 0;   ///< The full angle of its outer cone.
    bool enabled = true;

    bool operator==(const TLight&) const = default;
};

/// How a lit surface answers to light. The diffuse alpha is the surface's alpha.
struct TMaterial {
    TColor diffuse{0, 0, 0, 0};
    TColor ambient{0, 0, 0, 0};
    TColor specular{0, 0, 0, 0};
    TColor emissive{0, 0, 0, 0};
    float power = 0;

    bool operator==(const TMaterial&) const = default;
};

} // namespace TF50
