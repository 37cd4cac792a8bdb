#include "core/render/drawcache.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace TF50 {

namespace {

/// What 16-bit indices can address, and the indices of as many quads.
constexpr std::size_t kMaxVertices = 65535;
constexpr std::size_t kMaxIndices = kMaxVertices * 3 / 2;

constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr std::size_t kQuadCorners = 4;
constexpr std::size_t kTriangleCorners = 3;

std::size_t CountOf(const TVertexBuffer& vertices)
{
    return static_cast<std::size_t>(vertices.GetCount());
}

/// A stray corner would shift every triangle batched after it.
std::size_t WholeTriangles(std::size_t corners)
{
    return corners - corners % kTriangleCorners;
}

} // namespace

TDrawCache::TDrawCache(Sink sink) : m_sink(std::move(sink))
{
    Reserve();
}

void TDrawCache::Reserve()
{
    MakeVertexRoom(kMaxVertices * sizeof(TLitVertex));
    if (!m_indices) {
        m_indices = std::make_unique_for_overwrite<std::uint16_t[]>(kMaxIndices);
    }
}

void TDrawCache::MakeVertexRoom(std::size_t bytes)
{
    if (bytes > m_vertexRoom) {
        m_vertices = std::make_unique_for_overwrite<std::byte[]>(bytes);
        m_vertexRoom = bytes;
    }
}

void TDrawCache::DrawVertices(PrimitiveType type, const TVertexBuffer& vertices)
{
    if (type == PrimitiveType::TriangleFan && CountOf(vertices) == kQuadCorners) {
        AppendIndexed(vertices, kQuadIndices);
    } else if (type == PrimitiveType::TriangleList && CountOf(vertices) <= kMaxVertices) {
        AppendTriangles(vertices);
    } else {
        DrawAtOnce(type, vertices, {});
    }
}

void TDrawCache::DrawIndexedVertices(PrimitiveType type, const TVertexBuffer& vertices,
                                     std::span<const std::uint16_t> indices)
{
    if (indices.empty() || std::ranges::max(indices) >= vertices.GetCount()) {
        return;
    }
    if (type == PrimitiveType::TriangleList && CountOf(vertices) <= kMaxVertices &&
        indices.size() <= kMaxIndices) {
        AppendIndexed(vertices, indices.first(WholeTriangles(indices.size())));
    } else {
        DrawAtOnce(type, vertices, indices);
    }
}

void TDrawCache::Flush()
{
    if (m_indexCount > 0) {
        Submit(PrimitiveType::TriangleList, std::span(m_indices.get(), m_indexCount));
    }
    m_vertexCount = 0;
    m_indexCount = 0;
}

void TDrawCache::MakeRoom(VertexLayout layout, std::size_t vertexCount, std::size_t indexCount)
{
    if (layout != m_layout || m_vertexCount + vertexCount > kMaxVertices ||
        m_indexCount + indexCount > kMaxIndices) {
        Flush();
        m_layout = layout;
    }
}

void TDrawCache::AppendIndexed(const TVertexBuffer& vertices, std::span<const std::uint16_t> indices)
{
    MakeRoom(LayoutOf(vertices.GetFormat()), CountOf(vertices), indices.size());
    std::uint16_t* next = m_indices.get() + m_indexCount;
    for (const std::uint16_t index : indices) {
        *next++ = static_cast<std::uint16_t>(m_vertexCount + index);
    }
    m_indexCount += indices.size();
    AppendVertices(vertices);
}

void TDrawCache::AppendTriangles(const TVertexBuffer& vertices)
{
    const std::size_t indexCount = WholeTriangles(CountOf(vertices));
    MakeRoom(LayoutOf(vertices.GetFormat()), CountOf(vertices), indexCount);
    std::uint16_t* const first = m_indices.get() + m_indexCount;
    std::iota(first, first + indexCount, static_cast<std::uint16_t>(m_vertexCount));
    m_indexCount += indexCount;
    AppendVertices(vertices);
}

void TDrawCache::AppendVertices(const TVertexBuffer& vertices)
{
    const std::span<const std::byte> source = vertices.GetBytes();
    std::byte* const copy = m_vertices.get() + m_vertexCount * VertexSize(m_layout);
    std::copy_n(source.data(), source.size(), copy);
    m_vertexCount += CountOf(vertices);
    if (m_window) {
        ApplySourceRect({copy, source.size()});
    }
}

void TDrawCache::ApplySourceRect(std::span<std::byte> vertices) const
{
    // Every layout ends in its texture coordinates.
    const std::size_t stride = VertexSize(m_layout);
    for (std::size_t at = stride - sizeof(TVec2); at < vertices.size(); at += stride) {
        TVec2 uv;
        std::memcpy(&uv, &vertices[at], sizeof(uv));
        uv = {uv.x * m_window->du + m_window->u, uv.y * m_window->dv + m_window->v};
        std::memcpy(&vertices[at], &uv, sizeof(uv));
    }
}

void TDrawCache::DrawAtOnce(PrimitiveType type, const TVertexBuffer& vertices,
                            std::span<const std::uint16_t> indices)
{
    Flush();
    m_layout = LayoutOf(vertices.GetFormat());
    MakeVertexRoom(vertices.GetBytes().size());
    AppendVertices(vertices);
    Submit(type, indices);
    m_vertexCount = 0;
}

void TDrawCache::Submit(PrimitiveType type, std::span<const std::uint16_t> indices)
{
    m_sink({type, m_layout, std::span(m_vertices.get(), m_vertexCount * VertexSize(m_layout)), indices});
}

} // namespace TF50
