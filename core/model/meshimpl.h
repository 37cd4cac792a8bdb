#pragma once

#include "core/model/mesh.h"

#include <vector>

namespace TF50 {

/// The static mesh, whose vertices never change.
class TMeshImpl final : public TMesh {
public:
    /// Every index must name one of the vertices. Normals that are zero are computed from the triangles.
    TMeshImpl(TString name, std::vector<TLitVertex> vertices, std::vector<uint16_t> indices,
              PrimitiveType type);
    TMeshImpl(TString name, std::vector<TColoredVertex> vertices, std::vector<uint16_t> indices,
              PrimitiveType type);

    /// Draws this mesh's primitives over other vertices, of which there are as many as it has itself.
    void DrawWith(const TVertexBuffer& vertices) const;

    void Draw() const override;
    std::span<const uint16_t> GetIndices() const override { return m_indices; }
    std::span<const TLitVertex> GetLitVertices() override { return m_lit; }
    std::span<const TColoredVertex> GetColouredVertices() override { return m_coloured; }
    size_t GetVertexCount() const override { return m_lit.size() + m_coloured.size(); }
    void SaveToProto(TfProtoBuf::Mesh& message) const override;

private:
    PrimitiveType m_type;
    std::vector<TLitVertex> m_lit;
    std::vector<TColoredVertex> m_coloured;
    std::vector<uint16_t> m_indices;
};

/// Builds a mesh and registers it as a part of its container. Empty for a message without vertices and, with
/// a log line, for one with an unknown vertex type or an index that names no vertex.
std::shared_ptr<TMeshImpl> CreateMeshFromProto(const TString& baseName, const TfProtoBuf::Mesh& message);

} // namespace TF50
