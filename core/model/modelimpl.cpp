#include "core/model/modelimpl.h"

#include "core/model/containedassets.h"
#include "core/model/geometrymessages.h"
#include "core/model/mesh.h"
#include "core/model/proto/model.pb.h"
#include "core/model/worldmatrixscope.h"
#include "core/render/effects/effect.h"

#include <algorithm>

namespace TF50 {

TModelImpl::TModelImpl(TString name, std::vector<TModelMeshData> entries, const TMat4& matrix)
    : TModel(std::move(name)), m_entries(std::move(entries)), m_matrix(matrix)
{
    SetLoadState(LoadState::Loaded);
}

void TModelImpl::Draw(std::span<const TModelMeshData> entries, T3dAnimationInstances /*instances*/,
                      const TMat4& world)
{
    const WorldMatrixScope scope(world);
    for (const TModelMeshData& entry : entries) {
        TRenderer::Instance().SetEffect(entry.effect);
        DrawEntry(entry);
    }
}

TModel::TModelMeshData* TModelImpl::FindMeshData(const TString& meshName)
{
    const auto found = std::ranges::find_if(
        m_entries, [&](const TModelMeshData& entry) { return entry.mesh->GetName() == meshName; });
    return found != m_entries.end() ? &*found : nullptr;
}

void TModelImpl::SaveToProto(TfProtoBuf::Model& message) const
{
    message.set_name(GetName().Str());
    Mat4ToProto(m_matrix, *message.mutable_transform());
    for (const TModelMeshData& entry : m_entries) {
        TfProtoBuf::Model::MeshData& stored = *message.add_mesh_data();
        stored.set_mesh_name(entry.mesh->GetName().Str());
        stored.set_entry_flag(entry.flag);
        stored.set_bone_name(entry.attachmentName.Str());
        if (entry.effect) {
            entry.effect->SaveToProto(*stored.mutable_effect());
        }
    }
}

void TModelImpl::DrawEntry(const TModelMeshData& entry) const
{
    entry.mesh->Draw();
}

std::shared_ptr<TMesh> FindContainerMesh(const TString& baseName, const TString& meshName)
{
    return AssetCast<TMesh>(GetAssetManager()->FindAsset(ContainedAssetName(baseName, meshName)));
}

std::vector<TModel::TModelMeshData> BuildMeshDataList(const TString& baseName,
                                                      const TfProtoBuf::Model& message)
{
    std::vector<TModel::TModelMeshData> entries;
    for (const TfProtoBuf::Model::MeshData& stored : message.mesh_data()) {
        if (auto mesh = FindContainerMesh(baseName, stored.mesh_name())) {
            entries.push_back({.mesh = std::move(mesh),
                               .attachmentName = stored.bone_name(),
                               .effect = CreateEffectFromProto(baseName, stored.effect()),
                               .flag = stored.entry_flag()});
        }
    }
    return entries;
}

} // namespace TF50
