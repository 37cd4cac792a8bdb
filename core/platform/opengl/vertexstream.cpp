#include "core/platform/opengl/vertexstream.h"

#include "core/platform/opengl/shaderprogram.h"

#include <algorithm>

namespace TF50 {

namespace {

// Room for the vertices of a few frames. A fresh buffer costs the software driver a pass over all of its
// memory, which at the first frame comes straight out of the start-up time, so it is kept small.
constexpr std::size_t kUsualCapacity = 256 << 10;

GLenum ToGl(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::PointList:
        return GL_POINTS;
    case PrimitiveType::LineList:
        return GL_LINES;
    case PrimitiveType::LineStrip:
        return GL_LINE_STRIP;
    case PrimitiveType::TriangleStrip:
        return GL_TRIANGLE_STRIP;
    case PrimitiveType::TriangleFan:
        return GL_TRIANGLE_FAN;
    case PrimitiveType::TriangleList:
        break;
    }
    return GL_TRIANGLES;
}

/// OpenGL takes an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(std::size_t offset)
{
    // OpenGL takes an offset into the bound buffer in place of a pointer.
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

VertexStream::VertexStream()
{
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glGenVertexArrays(static_cast<GLsizei>(m_vertexArrays.size()), m_vertexArrays.data());
    for (const auto layout : {VertexLayout::Normal, VertexLayout::Color, VertexLayout::Transformed}) {
        DescribeLayout(layout);
    }
}

VertexStream::~VertexStream()
{
    glDeleteVertexArrays(static_cast<GLsizei>(m_vertexArrays.size()), m_vertexArrays.data());
    glDeleteBuffers(1, &m_buffer);
}

void VertexStream::DescribeLayout(VertexLayout layout)
{
    glBindVertexArray(m_vertexArrays[static_cast<std::size_t>(layout)]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffer);

    const auto stride = static_cast<GLsizei>(VertexSize(layout));
    std::size_t offset = 0;
    const auto addFloats = [&](GLuint attribute, int count) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
        offset += static_cast<std::size_t>(count) * sizeof(float);
    };

    addFloats(ShaderProgram::kPosition, layout == VertexLayout::Transformed ? 4 : 3);
    if (layout == VertexLayout::Normal) {
        addFloats(ShaderProgram::kNormal, 3);
    } else {
        glEnableVertexAttribArray(ShaderProgram::kColor);
        glVertexAttribPointer(ShaderProgram::kColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              BufferOffset(offset));
        offset += sizeof(std::uint32_t);
    }
    addFloats(ShaderProgram::kUv, 2);
}

std::size_t VertexStream::Allocate(std::size_t size, std::size_t alignment)
{
    std::size_t start = (m_used + alignment - 1) / alignment * alignment;
    if (start + size > m_capacity) {
        m_capacity = std::max(kUsualCapacity, size);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
        start = 0;
    }
    m_used = start + size;
    return start;
}

void VertexStream::Draw(const Geometry& geometry)
{
    const auto indices = std::as_bytes(geometry.indices);
    const std::size_t stride = VertexSize(geometry.layout);
    const std::size_t size = geometry.vertices.size() + indices.size();

    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    const std::size_t start = Allocate(size, stride);
    auto* const memory = static_cast<std::byte*>(
        glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(start), static_cast<GLsizeiptr>(size),
                         GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT));
    if (!memory) {
        return;
    }
    std::copy(geometry.vertices.begin(), geometry.vertices.end(), memory);
    std::copy(indices.begin(), indices.end(), memory + geometry.vertices.size());
    glUnmapBuffer(GL_ARRAY_BUFFER);

    glBindVertexArray(m_vertexArrays[static_cast<std::size_t>(geometry.layout)]);
    const auto first = static_cast<GLint>(start / stride);
    const auto count = static_cast<GLsizei>(geometry.vertices.size() / stride);
    if (indices.empty()) {
        glDrawArrays(ToGl(geometry.type), first, count);
        return;
    }
    glDrawRangeElementsBaseVertex(ToGl(geometry.type), 0, static_cast<GLuint>(count - 1),
                                  static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_SHORT,
                                  BufferOffset(start + geometry.vertices.size()), first);
}

} // namespace TF50
