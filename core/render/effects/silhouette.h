#pragma once

#include "core/foundation/mat4.h"
#include "core/render/vertex.h"

#include <optional>
#include <span>

namespace TF50 {

/// Finds the line along which a mesh turns away from the camera, and covers it with strokes of one width.
class TSilhouette {
public:
    /// `width` and `viewportSize` are in pixels.
    TSilhouette(float width, TColor32 color, const TMat4& worldView, const TMat4& projection,
                TVec2 viewportSize);

    /// Turns a triangle list (with no indices, the vertices in order) into a triangle list of strokes in
    /// pixels of the viewport. The result lies in a pool that the next build of any silhouette reuses.
    std::span<const TColoredVertex> Build(std::span<const TLitVertex> vertices,
                                          std::span<const std::uint16_t> indices) const;

private:
    /// Nothing for a point that is not in front of the camera.
    std::optional<TVec3> ToViewport(const TVec3& point) const;
    void AddStroke(const TVec3& from, const TVec3& to) const;

    float m_width;
    TColor32 m_color;
    TVec3 m_eye;
    TMat4 m_transform;
    TVec2 m_viewportSize;
};

} // namespace TF50
