#include "core/render/vertex.h"

#include "core/foundation/mat3.h"

namespace TF50 {

static_assert(sizeof(TLitVertex) == VertexSize(VertexLayout::Normal));
static_assert(sizeof(TColoredVertex) == VertexSize(VertexLayout::Color));
static_assert(sizeof(T2dVertex) == VertexSize(VertexLayout::Color));
static_assert(sizeof(TTransformedVertex) == VertexSize(VertexLayout::Transformed));

namespace {

constexpr float kQuadDepth = 0.1f;

/// Unlike alpha, a colour channel that overshoots wraps around.
std::uint8_t LowByte(float channel)
{
    return static_cast<std::uint8_t>(Truncate(channel * 255.0f));
}

} // namespace

std::span<const TLitVertex> TVertexBuffer::GetLitVertices() const
{
    if (m_format != VertexFormat::Lit) {
        return {};
    }
    return {static_cast<const TLitVertex*>(m_data), static_cast<std::size_t>(m_count)};
}

TQuad MakeQuadVerticesSimple(std::span<const TVec2, 4> corners, std::span<const TVec2, 2> coordinates,
                             float alpha, const TColor& color)
{
    const TColor32 packed(LowByte(color.r), LowByte(color.g), LowByte(color.b),
                          Truncate<std::uint8_t>(alpha * 255.0f));
    const TVec2 first = coordinates[0];
    const TVec2 last = coordinates[1];
    return {{
        {{corners[0].x, corners[0].y, kQuadDepth}, packed, {first.x, first.y}},
        {{corners[1].x, corners[1].y, kQuadDepth}, packed, {last.x, first.y}},
        {{corners[2].x, corners[2].y, kQuadDepth}, packed, {last.x, last.y}},
        {{corners[3].x, corners[3].y, kQuadDepth}, packed, {first.x, last.y}},
    }};
}

TQuad MakeQuadVertices(const TVec2& offset, std::span<const TVec2, 4> corners,
                       std::span<const TVec2, 2> coordinates, const TMat3& transform, float alpha,
                       const TColor& color)
{
    std::array<TVec2, 4> placed;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i] = transform.Transform(corners[i]) + offset;
    }
    return MakeQuadVerticesSimple(placed, coordinates, alpha, color);
}

} // namespace TF50
