#include "core/model/skeleton.h"

#include "core/model/3danimation.h"
#include "core/model/proto/skeleton.pb.h"
#include "core/model/skinmesh.h"
#include "core/model/worldmatrixscope.h"

namespace TF50 {
namespace {

std::shared_ptr<const TSkeleton::NameMaps> MapNames(std::span<const TBone> bones)
{
    const auto names = std::make_shared<TSkeleton::NameMaps>();
    for (size_t i = 0; i < bones.size(); ++i) {
        names->joints[bones[i].GetJointName()] = i;
        names->nodes[bones[i].GetNodeName()] = i;
    }
    return names;
}

std::optional<size_t> FindIndex(const std::map<TString, size_t>& indices, const TString& name)
{
    const auto found = indices.find(name);
    return found != indices.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

TSkeleton::TSkeleton(TString name, std::vector<TBone> bones)
    : m_name(std::move(name)), m_bones(std::move(bones)), m_names(MapNames(m_bones))
{
    UpdatePose();
}

std::optional<size_t> TSkeleton::FindJoint(const TString& jointName) const
{
    return FindIndex(m_names->joints, jointName);
}

std::optional<size_t> TSkeleton::FindNode(const TString& nodeName) const
{
    return FindIndex(m_names->nodes, nodeName);
}

void TSkeleton::BlendAnimations(T3dAnimationInstances instances)
{
    for (TBone& bone : m_bones) {
        bone.ResetAnimation();
    }
    for (const auto& instance : instances) {
        const auto animation = AnimationCast<T3dAnimation>(instance->GetAnimation());
        if (!animation || instance->GetWeight() == 0) {
            continue;
        }
        instance->Update();
        const float time = instance->GetClampedTime();
        for (TBone& bone : m_bones) {
            if (const auto transform = animation->Sample(bone.GetNodeName(), time)) {
                bone.AddAnimation(*transform, instance->GetWeight());
            }
        }
    }
}

void TSkeleton::UpdatePose()
{
    for (TBone& bone : m_bones) {
        bone.UpdatePose(FindParent(bone));
    }
}

void TSkeleton::DrawMesh(TMesh& mesh, const TString& attachmentName) const
{
    if (auto* skin = KindCast<TSkinMesh>(&mesh)) {
        skin->Skin(*this);
    }
    const std::optional<size_t> carrier = attachmentName.IsEmpty() ? std::nullopt : FindNode(attachmentName);
    if (!carrier) {
        mesh.Draw();
        return;
    }
    const WorldMatrixScope scope(m_bones[*carrier].GetPose().Transpose() *
                                 TRenderer::Instance().GetWorldMatrix());
    mesh.Draw();
}

void TSkeleton::SaveToProto(TfProtoBuf::Skeleton& message) const
{
    message.set_name(m_name.Str());
    for (const TBone& bone : m_bones) {
        bone.SaveToProto(*message.add_bones());
    }
}

const TBone* TSkeleton::FindParent(const TBone& bone) const
{
    const int index = bone.GetParentIndex();
    const bool exists = index >= 0 && index < std::ssize(m_bones);
    return exists && &m_bones[index] != &bone ? &m_bones[index] : nullptr;
}

std::shared_ptr<TSkeleton> CreateSkeletonFromProto(const TfProtoBuf::Skeleton& message)
{
    std::vector<TBone> bones;
    bones.reserve(message.bones().size());
    for (const auto& bone : message.bones()) {
        bones.push_back(CreateBoneFromProto(bone));
    }
    return std::make_shared<TSkeleton>(message.name(), std::move(bones));
}

} // namespace TF50
