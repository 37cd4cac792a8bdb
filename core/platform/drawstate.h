#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace TF50 {

class DeviceTexture;

enum class PrimitiveType { PointList = 1, LineList, LineStrip, TriangleList, TriangleStrip, TriangleFan };

/// Which triangles are dropped, by their winding as seen on the screen. Unset drops none.
enum class CullMode { Unset = -1, None = 1, Clockwise, CounterClockwise };

/// Unset keeps the filter of the draw before.
enum class TextureFilter { Unset = -1, Point, Linear };

/// What texture coordinates outside 0..1 sample. Unset clamps.
enum class AddressMode { Unset = -1, Clamp, Wrap, Mirror };

/// An area of a texture or target in pixels; row 0 is on top.
struct DeviceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const DeviceRect&) const = default;
};

using DeviceVector = std::array<float, 4>;

/// A matrix for row vectors, stored row by row.
using DeviceMatrix = std::array<float, 16>;

enum class BlendFactor { Zero, One, SourceAlpha, InverseSourceAlpha, SourceColor, InverseSourceColor };

/// result = source * `source` + destination * `destination`.
struct BlendFactors {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;

    bool operator==(const BlendFactors&) const = default;
};

/// How a drawn pixel meets the one already there. The default replaces it.
struct BlendState {
    BlendFactors color;
    BlendFactors alpha;

    bool operator==(const BlendState&) const = default;
};

/// Where a drawn pixel's alpha comes from. Without a texture the first two give the vertex alpha.
enum class AlphaSource { Product, Texture, One };

/// A texture, or none, with the way it is sampled.
struct TextureBinding {
    const DeviceTexture* texture = nullptr;
    TextureFilter filter = TextureFilter::Linear;
    AddressMode addressU = AddressMode::Clamp;
    AddressMode addressV = AddressMode::Clamp;
};

/// One light in the camera's space, its colours already multiplied by the material's.
struct DeviceLight {
    DeviceVector ambient{};
    DeviceVector diffuse{};
    DeviceVector specular{};
    DeviceVector position{};    ///< With w = 0, the way towards a light that is infinitely far.
    DeviceVector axis{};        ///< The way a spot light shines; w = 1 for a spot light, else 0.
    DeviceVector attenuation{}; ///< Constant, linear and square terms, and the range.
    DeviceVector cone{};        ///< Cosines of half the inner and half the outer angle.
};

/// Lighting computed for each vertex.
struct VertexLighting {
    static constexpr int kMaxLights = 4;

    DeviceMatrix worldView{};
    DeviceVector baseColor{}; ///< The colour without any light, and the alpha.
    float specularPower = 0;
    int lightCount = 0;
    std::array<DeviceLight, kMaxLights> lights{};
};

/// Shading in bands: the cosine between the normal and the light picks a texel of a ramp.
struct ToonShading {
    DeviceMatrix world{};
    DeviceVector towardsLight{};
    DeviceVector color{};
    const DeviceTexture* ramp = nullptr;
};

/// Everything that decides how one list of vertices turns into pixels.
struct DrawState {
    /// From vertex positions to clip space: y up, depth from 0 to w.
    DeviceMatrix transform{};
    DeviceRect viewport;
    DeviceRect scissor;
    TextureBinding texture;
    BlendState blend;
    AlphaSource alphaSource = AlphaSource::Product;
    bool discardTransparent = false; ///< Pixels whose alpha is 0 leave colour and depth alone.
    CullMode cull = CullMode::None;
    bool depthTest = false;
    bool depthWrite = false;
    bool flat = false; ///< Each primitive takes the colour of its first vertex.
    bool wireframe = false;

    /// Vertices with normals need exactly one of these two; other vertices use neither.
    const VertexLighting* lighting = nullptr;
    const ToonShading* toon = nullptr;
};

/// The members of a vertex in memory. Colours are four bytes (blue, green, red, alpha), the rest floats.
enum class VertexLayout {
    Normal,      ///< x, y, z, normal, u, v
    Color,       ///< x, y, z, colour, u, v
    Transformed, ///< x, y, z, 1/w, colour, u, v
};

constexpr std::size_t VertexSize(VertexLayout layout)
{
    constexpr std::size_t kSizes[] = {32, 24, 28};
    return kSizes[static_cast<int>(layout)];
}

/// What a draw call draws. Every index must name one of the vertices; with none they are taken in order.
struct Geometry {
    PrimitiveType type = PrimitiveType::TriangleList;
    VertexLayout layout = VertexLayout::Color;
    std::span<const std::byte> vertices;
    std::span<const std::uint16_t> indices;
};

} // namespace TF50
