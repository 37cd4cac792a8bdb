#include "core/model/meshimpl.h"

#include "core/foundation/log.h"
#include "core/model/containedassets.h"
#include "core/model/geometrymessages.h"
#include "core/model/proto/mesh.pb.h"
#include "core/render/effects/colormessages.h"
#include "core/render/renderer.h"

#include <algorithm>

namespace TF50 {
namespace {

/// Visits the corners of each triangle, all wound the same way. Points and lines have none.
template <class Visit>
void ForEachTriangle(PrimitiveType type, std::span<const uint16_t> indices, Visit visit)
{
    const size_t step = type == PrimitiveType::TriangleList ? 3 : 1;
    for (size_t i = 0; i + 2 < indices.size(); i += step) {
        if (type == PrimitiveType::TriangleList) {
            visit(indices[i], indices[i + 1], indices[i + 2]);
        } else if (type == PrimitiveType::TriangleStrip) {
            visit(indices[i + i % 2], indices[i + 1 - i % 2], indices[i + 2]);
        } else if (type == PrimitiveType::TriangleFan) {
            visit(indices[0], indices[i + 1], indices[i + 2]);
        }
    }
}

void ComputeMissingNormals(std::span<TLitVertex> vertices, std::span<const uint16_t> indices,
                           PrimitiveType type)
{
    const auto lacksNormal = [](const TLitVertex& vertex) { return vertex.normal == TVec3{}; };
    if (std::ranges::none_of(vertices, lacksNormal)) {
        return;
    }

    std::vector<TVec3> sums(vertices.size());
    ForEachTriangle(type, indices, [&](uint16_t a, uint16_t b, uint16_t c) {
        // Left at its length, so that a larger triangle counts for more.
        const TVec3 corner = vertices[a].position;
        const TVec3 normal = (vertices[b].position - corner).Cross(vertices[c].position - corner);
        sums[a] += normal;
        sums[b] += normal;
        sums[c] += normal;
    });
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (lacksNormal(vertices[i])) {
            vertices[i].normal = sums[i].Normalized();
        }
    }
}

void ReadShading(const TfProtoBuf::Vertex& message, TLitVertex& vertex)
{
    vertex.normal = ProtoToVec3(message.normal());
}

void ReadShading(const TfProtoBuf::Vertex& message, TColoredVertex& vertex)
{
    vertex.color = ProtoToColor32(message.color());
}

template <class Vertex>
std::shared_ptr<TMeshImpl> ReadMesh(const TString& baseName, const TfProtoBuf::Mesh& message)
{
    std::vector<Vertex> vertices;
    vertices.reserve(message.vertices().size());
    for (const TfProtoBuf::Vertex& stored : message.vertices()) {
        vertices.push_back(
            {.position = ProtoToVec3(stored.position()), .uv = ProtoToVec2(stored.tex_coord())});
        ReadShading(stored, vertices.back());
    }

    std::vector<uint16_t> indices(message.indices().begin(), message.indices().end());
    if (std::ranges::any_of(indices, [&](uint16_t index) { return index >= vertices.size(); })) {
        Log("ERROR: The mesh %s has an index that names no vertex.",
            ContainedAssetName(baseName, message.name()));
        return nullptr;
    }
    return RegisterContainedAsset(
        baseName, std::make_shared<TMeshImpl>(message.name(), std::move(vertices), std::move(indices),
                                              ProtoToPrimitiveType(message.primitive_type())));
}

TfProtoBuf::Vertex& AddVertex(TfProtoBuf::Mesh& message, const TVec3& position, const TVec2& uv)
{
    TfProtoBuf::Vertex& vertex = *message.add_vertices();
    Vec3ToProto(position, *vertex.mutable_position());
    Vec2ToProto(uv, *vertex.mutable_tex_coord());
    return vertex;
}

} // namespace

TMeshImpl::TMeshImpl(TString name, std::vector<TLitVertex> vertices, std::vector<uint16_t> indices,
                     PrimitiveType type)
    : TMesh(std::move(name)), m_type(type), m_lit(std::move(vertices)), m_indices(std::move(indices))
{
    ComputeMissingNormals(m_lit, m_indices, m_type);
}

TMeshImpl::TMeshImpl(TString name, std::vector<TColoredVertex> vertices, std::vector<uint16_t> indices,
                     PrimitiveType type)
    : TMesh(std::move(name)), m_type(type), m_coloured(std::move(vertices)), m_indices(std::move(indices))
{
}

void TMeshImpl::DrawWith(const TVertexBuffer& vertices) const
{
    if (!m_indices.empty()) {
        TRenderer::Instance().DrawIndexedVertices(m_type, vertices, m_indices);
    }
}

void TMeshImpl::Draw() const
{
    DrawWith(m_lit.empty() ? TVertexBuffer(m_coloured) : TVertexBuffer(m_lit));
}

void TMeshImpl::SaveToProto(TfProtoBuf::Mesh& message) const
{
    message.set_name(GetName().Str());
    message.set_primitive_type(PrimitiveTypeToProto(m_type));
    message.set_vertex_type(m_lit.empty() ? TfProtoBuf::POSITION_COLOR_TEXCOORD
                                          : TfProtoBuf::POSITION_NORMAL_TEXCOORD);
    message.mutable_indices()->Add(m_indices.begin(), m_indices.end());
    for (const TLitVertex& vertex : m_lit) {
        Vec3ToProto(vertex.normal, *AddVertex(message, vertex.position, vertex.uv).mutable_normal());
    }
    for (const TColoredVertex& vertex : m_coloured) {
        Color32ToProto(vertex.color, *AddVertex(message, vertex.position, vertex.uv).mutable_color());
    }
}

std::shared_ptr<TMeshImpl> CreateMeshFromProto(const TString& baseName, const TfProtoBuf::Mesh& message)
{
    if (message.vertices().empty()) {
        return nullptr;
    }
    switch (message.vertex_type()) {
    case TfProtoBuf::POSITION_NORMAL_TEXCOORD:
        return ReadMesh<TLitVertex>(baseName, message);
    case TfProtoBuf::POSITION_COLOR_TEXCOORD:
        return ReadMesh<TColoredVertex>(baseName, message);
    default:
        Log("TMeshImpl : Attempt to create a mesh with unknown vertex type %d",
            static_cast<int>(message.vertex_type()));
        return nullptr;
    }
}

} // namespace TF50
