#include "core/model/bone.h"

#include "core/model/geometrymessages.h"
#include "core/model/matrixcolumns.h"
#include "core/model/proto/skeleton.pb.h"
#include "core/model/quaternion.h"

namespace TF50 {

TBone::TBone(TString jointName, TString nodeName, int parentIndex, const TMat4& rest)
    : m_jointName(std::move(jointName)), m_nodeName(std::move(nodeName)), m_parentIndex(parentIndex),
      m_rest(rest)
{
}

void TBone::AddAnimation(const TBoneTransform& transform, float weight)
{
    m_blend.rotation += transform.rotation * weight;
    m_blend.translation += transform.translation * weight;
    m_blend.scale += transform.scale * weight;
    m_blend.weight += weight;
}

void TBone::UpdatePose(const TBone* parent)
{
    m_pose = parent ? parent->m_pose * GetLocalMatrix() : GetLocalMatrix();
}

void TBone::SaveToProto(TfProtoBuf::Skeleton_Bone& message) const
{
    message.set_joint_name(m_jointName.Str());
    message.set_node_name(m_nodeName.Str());
    if (m_parentIndex != 0) {
        message.set_parent_index(m_parentIndex);
    }
    Vec4ToProto(QuatFromMatrix(m_rest), *message.mutable_rotation()->mutable_value());
    Vec3ToProto(GetColumn(m_rest, kTranslationColumn), *message.mutable_translation());
}

TMat4 TBone::GetLocalMatrix() const
{
    if (m_blend.weight == 0) {
        return m_rest;
    }
    const TBoneTransform mean{TVec4(m_blend.rotation).Normalize(), m_blend.translation / m_blend.weight,
                              m_blend.scale / m_blend.weight};
    return mean.ToMatrix();
}

TBone CreateBoneFromProto(const TfProtoBuf::Skeleton_Bone& message)
{
    const TBoneTransform rest{ProtoToVec4(message.rotation().value()), ProtoToVec3(message.translation())};
    return {message.joint_name(), message.node_name(), message.parent_index(), rest.ToMatrix()};
}

} // namespace TF50
