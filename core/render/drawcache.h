#pragma once

#include "core/render/textures/texture.h"
#include "core/render/vertex.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace TF50 {

/// Gathers triangles and quads into one indexed list, so that a run of them costs one draw call. On the way
/// in, texture coordinates are mapped into the window that the current texture has in its page.
class TDrawCache {
public:
    using Sink = std::function<void(const Geometry&)>;

    /// `sink` draws a batch. Whoever changes the states that it draws with must `Flush` first.
    explicit TDrawCache(Sink sink);

    /// Makes room for the largest batch, so that drawing never allocates.
    void Reserve();

    void SetTextureWindow(const std::optional<TextureWindow>& window) { m_window = window; }

    void DrawVertices(PrimitiveType type, const TVertexBuffer& vertices);
    /// Draws nothing if an index names no vertex.
    void DrawIndexedVertices(PrimitiveType type, const TVertexBuffer& vertices,
                             std::span<const std::uint16_t> indices);
    void Flush();

private:
    /// Sees to it that the batch is of this layout and can take that much more.
    void MakeRoom(VertexLayout layout, std::size_t vertexCount, std::size_t indexCount);
    void AppendIndexed(const TVertexBuffer& vertices, std::span<const std::uint16_t> indices);
    void AppendTriangles(const TVertexBuffer& vertices);
    void AppendVertices(const TVertexBuffer& vertices);
    void ApplySourceRect(std::span<std::byte> vertices) const;
    void DrawAtOnce(PrimitiveType type, const TVertexBuffer& vertices,
                    std::span<const std::uint16_t> indices);
    void Submit(PrimitiveType type, std::span<const std::uint16_t> indices);
    /// Room for at least that many bytes of vertices; what the room held is lost when it grows.
    void MakeVertexRoom(std::size_t bytes);

    Sink m_sink;
    std::optional<TextureWindow> m_window;
    VertexLayout m_layout = VertexLayout::Color;
    /// Room for the batch, left as the allocator gives it: the pages that no batch reaches are never touched,
    /// where clearing them would cost a page fault each at start-up.
    std::unique_ptr<std::byte[]> m_vertices;
    std::size_t m_vertexRoom = 0;
    std::unique_ptr<std::uint16_t[]> m_indices;
    std::size_t m_vertexCount = 0;
    std::size_t m_indexCount = 0;
};

} // namespace TF50
