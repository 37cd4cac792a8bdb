#pragma once

#include "core/platform/drawstate.h"

#include <array>
#include <epoxy/gl.h>

namespace TF50 {

/// The one buffer through which all vertices and indices reach OpenGL. Each draw is written behind the one
/// before, so the driver never has to wait for the hardware; a full buffer is exchanged for a fresh one.
class VertexStream {
public:
    VertexStream();
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    /// Draws with the current program and states.
    void Draw(const Geometry& geometry);

private:
    void DescribeLayout(VertexLayout layout);
    /// Finds room for `size` bytes at a multiple of `alignment`, and answers where.
    std::size_t Allocate(std::size_t size, std::size_t alignment);

    GLuint m_buffer = 0;
    std::array<GLuint, 3> m_vertexArrays{}; ///< One for each layout.
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
};

} // namespace TF50
