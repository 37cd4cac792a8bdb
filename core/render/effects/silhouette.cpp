#include "core/render/effects/silhouette.h"

#include <algorithm>
#include <vector>

namespace TF50 {

namespace {

using Triangle = std::array<std::size_t, 3>;

// Outlines are rebuilt every frame, one at a time; these only grow, so that soon costs no allocation.
std::vector<TColoredVertex> strokePool;
std::vector<float> facingPool;

/// The two points on a triangle's edges where `facing` passes through 0, if it does.
std::optional<std::array<TVec3, 2>>
FindCrossing(const Triangle& triangle, std::span<const TLitVertex> vertices, std::span<const float> facing)
{
    std::array<TVec3, 2> points;
    std::size_t found = 0;
    for (std::size_t edge = 0; edge < triangle.size(); ++edge) {
        const std::size_t a = triangle[edge];
        const std::size_t b = triangle[(edge + 1) % triangle.size()];
        if ((facing[a] < 0) != (facing[b] < 0)) {
            const float fraction = facing[a] / (facing[a] - facing[b]);
            points[found++] = Lerp(vertices[a].position, vertices[b].position, fraction);
        }
    }
    return found > 0 ? std::optional(points) : std::nullopt;
}

} // namespace

TSilhouette::TSilhouette(float width, TColor32 color, const TMat4& worldView, const TMat4& projection,
                         TVec2 viewportSize)
    : m_width(width), m_color(color), m_eye(worldView.Inverse().Transform(TVec3{})),
      m_transform(worldView * projection), m_viewportSize(viewportSize)
{
}

std::span<const TColoredVertex> TSilhouette::Build(std::span<const TLitVertex> vertices,
                                                   std::span<const std::uint16_t> indices) const
{
    strokePool.clear();
    facingPool.clear();
    for (const TLitVertex& vertex : vertices) {
        facingPool.push_back((vertex.position - m_eye).Normalized().Dot(vertex.normal));
    }

    const auto corner = [&](std::size_t at) { return indices.empty() ? at : std::size_t{indices[at]}; };
    const std::size_t cornerCount = indices.empty() ? vertices.size() : indices.size();
    for (std::size_t at = 0; at + 2 < cornerCount; at += 3) {
        const Triangle triangle{corner(at), corner(at + 1), corner(at + 2)};
        if (std::ranges::max(triangle) >= vertices.size()) {
            continue;
        }
        if (const auto crossing = FindCrossing(triangle, vertices, facingPool)) {
            AddStroke(crossing->front(), crossing->back());
        }
    }
    return strokePool;
}

std::optional<TVec3> TSilhouette::ToViewport(const TVec3& point) const
{
    const TVec4 clip = m_transform.Transform(TVec4{point.x, point.y, point.z, 1});
    if (clip.w <= 0) {
        return std::nullopt;
    }
    const TVec4 unit = clip / clip.w;
    return TVec3{(unit.x + 1) / 2 * m_viewportSize.x, (1 - unit.y) / 2 * m_viewportSize.y, unit.z};
}

void TSilhouette::AddStroke(const TVec3& from, const TVec3& to) const
{
    const auto p = ToViewport(from);
    const auto q = ToViewport(to);
    if (!p || !q) {
        return;
    }
    const TVec3 side = TVec3{p->y - q->y, q->x - p->x, 0}.Normalized() * (m_width / 2);
    for (const TVec3& position : {*p - side, *p + side, *q + side, *q + side, *q - side, *p - side}) {
        strokePool.push_back({position, m_color, {}});
    }
}

} // namespace TF50
