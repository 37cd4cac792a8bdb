#pragma once

#include "core/foundation/color.h"
#include "core/foundation/vec.h"
#include "core/platform/drawstate.h"

#include <array>
#include <cstddef>
#include <span>

namespace TF50 {

struct TMat3;

enum class VertexFormat { Lit, Colored, Flat, Transformed };

/// A vertex of a mesh that takes its colour from the material and the lights.
struct TLitVertex {
    TVec3 position{};
    TVec3 normal{};
    TVec2 uv{};
};

/// A vertex of an unlit mesh.
struct TColoredVertex {
    TVec3 position{};
    TColor32 color{};
    TVec2 uv{};
};

/// A vertex of 2D drawing, in pixels of the viewport: pixel (x, y) covers x to x + 1 and y to y + 1.
struct T2dVertex {
    TVec3 position{};
    TColor32 color{};
    TVec2 uv{};
};

/// A vertex that no matrix moves, in pixels of the whole target. Here pixel (x, y) is centred on (x, y), so
/// it covers x - 0.5 to x + 0.5.
struct TTransformedVertex {
    TVec3 position{};
    float rhw = 1; ///< The reciprocal of w.
    TColor32 color{};
    TVec2 uv{};
};

constexpr VertexLayout LayoutOf(VertexFormat format)
{
    if (format == VertexFormat::Lit) {
        return VertexLayout::Normal;
    }
    return format == VertexFormat::Transformed ? VertexLayout::Transformed : VertexLayout::Color;
}

/// A view of the caller's vertices, of any one format: what a draw call takes.
class TVertexBuffer {
public:
    TVertexBuffer(const TLitVertex* data, int count) : TVertexBuffer(VertexFormat::Lit, data, count) {}
    TVertexBuffer(const TColoredVertex* data, int count) : TVertexBuffer(VertexFormat::Colored, data, count)
    {
    }
    TVertexBuffer(const T2dVertex* data, int count) : TVertexBuffer(VertexFormat::Flat, data, count) {}
    TVertexBuffer(const TTransformedVertex* data, int count)
        : TVertexBuffer(VertexFormat::Transformed, data, count)
    {
    }

    /// Views a whole array or vector of vertices.
    template <class Vertices>
    requires requires(const Vertices& vertices) { std::data(vertices); }
    TVertexBuffer(const Vertices& vertices)
        : TVertexBuffer(std::data(vertices), static_cast<int>(std::size(vertices)))
    {
    }

    /// Views other vertices of the same format and number.
    TVertexBuffer(const TVertexBuffer& other, const void* data)
        : TVertexBuffer(other.m_format, data, other.m_count)
    {
    }

    VertexFormat GetFormat() const { return m_format; }
    int GetCount() const { return m_count; }
    void SetCount(int count) { m_count = count > 0 ? count : 0; }

    std::span<const std::byte> GetBytes() const
    {
        return {static_cast<const std::byte*>(m_data),
                static_cast<std::size_t>(m_count) * VertexSize(LayoutOf(m_format))};
    }

    /// The vertices if they are lit ones, else nothing.
    std::span<const TLitVertex> GetLitVertices() const;

private:
    TVertexBuffer(VertexFormat format, const void* data, int count) : m_format(format), m_data(data)
    {
        SetCount(count);
    }

    VertexFormat m_format;
    const void* m_data;
    int m_count = 0;
};

/// Four vertices to draw as a triangle fan.
using TQuad = std::array<T2dVertex, 4>;

/// Builds a quad whose corners run clockwise from the one that shows `coordinates[0]`; the third corner
/// shows `coordinates[1]`. `alpha` stands in for the colour's own.
TQuad MakeQuadVerticesSimple(std::span<const TVec2, 4> corners, std::span<const TVec2, 2> coordinates,
                             float alpha, const TColor& color);

/// The same, with each corner first put through `transform` and then moved by `offset`.
TQuad MakeQuadVertices(const TVec2& offset, std::span<const TVec2, 4> corners,
                       std::span<const TVec2, 2> coordinates, const TMat3& transform, float alpha,
                       const TColor& color);

} // namespace TF50
