#include "core/model/skinmesh.h"

#include "core/foundation/log.h"
#include "core/model/containedassets.h"
#include "core/model/geometrymessages.h"
#include "core/model/proto/skin.pb.h"

#include <algorithm>

namespace TF50 {
namespace {

TSkinRecord ReadRecord(const TfProtoBuf::Skin::VertexSkinData& message)
{
    TSkinRecord record;
    const int count = std::min<int>(message.bone_indices_size(), TSkinRecord::kMaxInfluences);
    for (int slot = 0; slot < count; ++slot) {
        record.joints[slot] = static_cast<uint16_t>(message.bone_indices(slot));
        record.weights[slot] = slot < message.weights_size() ? message.weights(slot) : 0;
    }
    return record;
}

void WriteRecord(const TSkinRecord& record, TfProtoBuf::Skin::VertexSkinData& message)
{
    for (size_t slot = 0; record.Uses(slot); ++slot) {
        message.add_bone_indices(record.joints[slot]);
        message.add_weights(record.weights[slot]);
    }
}

} // namespace

TSkinMesh::TSkinMesh(TString name, std::shared_ptr<TMeshImpl> source, std::vector<TSkinRecord> records,
                     std::vector<TSkinJoint> joints)
    : TMesh(std::move(name)), m_source(std::move(source)), m_records(std::move(records)),
      m_joints(std::move(joints)), m_palette(m_joints.size() + 1)
{
}

template <class Vertex>
void TSkinMesh::Deform(std::span<const Vertex> source, std::span<Vertex> target) const
{
    constexpr bool kHasNormal = std::is_same_v<Vertex, TLitVertex>;
    const size_t identity = m_joints.size();

    for (size_t i = 0; i < source.size(); ++i) {
        const TSkinRecord& record = m_records[i];
        TVec3 position;
        TVec3 normal;
        for (size_t slot = 0; record.Uses(slot); ++slot) {
            const PaletteEntry& entry = m_palette[std::min<size_t>(record.joints[slot], identity)];
            const float weight = record.weights[slot];
            position += weight * entry.skinning.TransformColumn(source[i].position);
            if constexpr (kHasNormal) {
                normal += weight * entry.normal.TransformColumn(source[i].normal).Normalized();
            }
        }
        target[i].position = position;
        if constexpr (kHasNormal) {
            target[i].normal = normal.Normalized();
        }
    }
}

void TSkinMesh::Skin(const TSkeleton& skeleton)
{
    EnsureCopy();
    UpdatePalette(skeleton);
    Deform(m_source->GetLitVertices(), std::span(m_lit));
    Deform(m_source->GetColouredVertices(), std::span(m_coloured));
}

void TSkinMesh::Draw() const
{
    if (HasCopy()) {
        m_source->DrawWith(m_lit.empty() ? TVertexBuffer(m_coloured) : TVertexBuffer(m_lit));
    } else {
        m_source->Draw();
    }
}

std::span<const TLitVertex> TSkinMesh::GetLitVertices()
{
    EnsureCopy();
    return m_lit;
}

std::span<const TColoredVertex> TSkinMesh::GetColouredVertices()
{
    EnsureCopy();
    return m_coloured;
}

void TSkinMesh::SaveToProto(TfProtoBuf::Skin& message) const
{
    message.set_name(GetName().Str());
    m_source->SaveToProto(*message.mutable_mesh());
    for (const TSkinRecord& record : m_records) {
        WriteRecord(record, *message.add_vertex_skin_data());
    }
    for (const TSkinJoint& joint : m_joints) {
        message.add_bone_names(joint.name.Str());
        Mat4ToProto(joint.inverseBind, *message.add_bone_offsets());
    }
}

void TSkinMesh::EnsureCopy()
{
    if (!HasCopy()) {
        const auto lit = m_source->GetLitVertices();
        const auto coloured = m_source->GetColouredVertices();
        m_lit.assign(lit.begin(), lit.end());
        m_coloured.assign(coloured.begin(), coloured.end());
    }
}

const TSkinMesh::BoneMapping& TSkinMesh::MapJoints(const TSkeleton& skeleton)
{
    // Different skeletons often bear one name, as each is called after its root bone.
    BoneMapping& mapping = m_mappingsBySkeleton[skeleton.GetName()];
    if (mapping.names != skeleton.GetNameMaps()) {
        mapping.names = skeleton.GetNameMaps();
        mapping.bones.clear();
        for (const TSkinJoint& joint : m_joints) {
            mapping.bones.push_back(skeleton.FindJoint(joint.name));
        }
    }
    return mapping;
}

void TSkinMesh::UpdatePalette(const TSkeleton& skeleton)
{
    const BoneMapping& mapping = MapJoints(skeleton);
    for (size_t i = 0; i < m_joints.size(); ++i) {
        const std::optional<size_t> bone = mapping.bones[i];
        const TMat4 skinning =
            bone ? skeleton.GetBones()[*bone].GetPose() * m_joints[i].inverseBind : TMat4{};
        m_palette[i] = {skinning, skinning.Inverse().Transpose()};
    }
}

std::shared_ptr<TSkinMesh> CreateSkinMeshFromProto(const TString& baseName, const TfProtoBuf::Skin& message)
{
    const auto refuse = [&](const char* reason) {
        Log("ERROR: The skin %s %s.", ContainedAssetName(baseName, message.name()), reason);
        return nullptr;
    };
    if (message.vertex_skin_data_size() < message.mesh().vertices_size()) {
        return refuse("has fewer records than vertices");
    }
    if (message.bone_names_size() != message.bone_offsets_size()) {
        return refuse("has unequal numbers of bone names and matrices");
    }
    auto source = CreateMeshFromProto(baseName, message.mesh());
    if (!source) {
        return refuse("has no usable mesh");
    }

    std::vector<TSkinRecord> records(message.vertex_skin_data().size());
    std::ranges::transform(message.vertex_skin_data(), records.begin(), ReadRecord);
    std::vector<TSkinJoint> joints;
    joints.reserve(message.bone_names_size());
    for (int i = 0; i < message.bone_names_size(); ++i) {
        joints.push_back({message.bone_names(i), ProtoToMat4(message.bone_offsets(i))});
    }
    return RegisterContainedAsset(baseName,
                                  std::make_shared<TSkinMesh>(message.name(), std::move(source),
                                                              std::move(records), std::move(joints)));
}

} // namespace TF50
