#pragma once

#include "core/model/meshimpl.h"
#include "core/model/skeleton.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace TfProtoBuf {
class Skin;
}

namespace TF50 {

/// The joints that move one vertex. The first weight of 0 ends the list.
struct TSkinRecord {
    static constexpr size_t kMaxInfluences = 4;
    static constexpr uint16_t kNoJoint = 0xFFFF;

    std::array<uint16_t, kMaxInfluences> joints{kNoJoint, kNoJoint, kNoJoint, kNoJoint};
    std::array<float, kMaxInfluences> weights{1, 0, 0, 0};

    bool Uses(size_t slot) const { return slot < kMaxInfluences && weights[slot] != 0; }
};

/// A joint as a skin knows it.
struct TSkinJoint {
    TString name;
    TMat4 inverseBind; ///< From the mesh's space into the bone's.
};

/// A mesh that the bones of a skeleton deform, on the CPU. Models share it: each skins it just before
/// drawing.
class TSkinMesh final : public TMesh {
    TF50_CLASS(TSkinMesh, TMesh);

    /// Needs a record for each of the source's vertices. An influence whose joint is not among `joints`, or
    /// not in the skeleton, holds its vertex where it is.
    TSkinMesh(TString name, std::shared_ptr<TMeshImpl> source, std::vector<TSkinRecord> records,
              std::vector<TSkinJoint> joints);

    /// Deforms the vertices to the skeleton's current pose. Allocates only on meeting a new skeleton.
    void Skin(const TSkeleton& skeleton);

    /// Draws what the last `Skin` made; before the first, the source mesh.
    void Draw() const override;
    std::span<const uint16_t> GetIndices() const override { return m_source->GetIndices(); }
    std::span<const TLitVertex> GetLitVertices() override;
    std::span<const TColoredVertex> GetColouredVertices() override;
    size_t GetVertexCount() const override { return m_source->GetVertexCount(); }

    using TMesh::SaveToProto;
    void SaveToProto(TfProtoBuf::Skin& message) const;

private:
    struct PaletteEntry {
        TMat4 skinning;
        TMat4 normal;
    };

    /// For each joint, the bone that carries it in the skeletons that have these names.
    struct BoneMapping {
        std::shared_ptr<const TSkeleton::NameMaps> names;
        std::vector<std::optional<size_t>> bones;
    };

    bool HasCopy() const { return !m_lit.empty() || !m_coloured.empty(); }
    void EnsureCopy();
    const BoneMapping& MapJoints(const TSkeleton& skeleton);
    void UpdatePalette(const TSkeleton& skeleton);

    template <class Vertex>
    void Deform(std::span<const Vertex> source, std::span<Vertex> target) const;

    std::shared_ptr<TMeshImpl> m_source;
    std::vector<TSkinRecord> m_records;
    std::vector<TSkinJoint> m_joints;
    /// An entry for each joint, and then one that stays the identity.
    std::vector<PaletteEntry> m_palette;
    std::map<TString, BoneMapping> m_mappingsBySkeleton;
    std::vector<TLitVertex> m_lit;
    std::vector<TColoredVertex> m_coloured;
};

/// Builds a skinned mesh and its source, and registers both as parts of their container. Empty, with a log
/// line, when the message's lists do not fit together or its mesh is refused.
std::shared_ptr<TSkinMesh> CreateSkinMeshFromProto(const TString& baseName, const TfProtoBuf::Skin& message);

} // namespace TF50
