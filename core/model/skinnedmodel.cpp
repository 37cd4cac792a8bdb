#include "core/model/skinnedmodel.h"

#include "core/model/containedassets.h"
#include "core/model/geometrymessages.h"
#include "core/model/proto/model.pb.h"

namespace TF50 {

TSkinnedModel::TSkinnedModel(TString name, const TSkeleton* skeleton, std::vector<TModelMeshData> entries,
                             const TMat4& matrix)
    : TModelImpl(std::move(name), std::move(entries), matrix)
{
    if (skeleton) {
        m_skeleton = *skeleton;
    }
}

void TSkinnedModel::Draw(std::span<const TModelMeshData> entries, T3dAnimationInstances instances,
                         const TMat4& world)
{
    if (m_skeleton) {
        m_skeleton->BlendAnimations(instances);
        m_skeleton->UpdatePose();
    }
    TModelImpl::Draw(entries, instances, world);
}

void TSkinnedModel::SaveToProto(TfProtoBuf::Model& message) const
{
    if (m_skeleton) {
        m_skeleton->SaveToProto(*message.mutable_skeleton());
    }
    TModelImpl::SaveToProto(message);
}

void TSkinnedModel::DrawEntry(const TModelMeshData& entry) const
{
    if (m_skeleton) {
        m_skeleton->DrawMesh(*entry.mesh, entry.attachmentName);
    } else {
        TModelImpl::DrawEntry(entry);
    }
}

std::shared_ptr<TSkinnedModel> CreateSkinnedModelFromProto(const TString& baseName,
                                                           const TfProtoBuf::Model& message)
{
    const auto skeleton = message.has_skeleton() ? CreateSkeletonFromProto(message.skeleton()) : nullptr;
    return RegisterContainedAsset(baseName,
                                  std::make_shared<TSkinnedModel>(message.name(), skeleton.get(),
                                                                  BuildMeshDataList(baseName, message),
                                                                  ProtoToMat4(message.transform())));
}

} // namespace TF50
