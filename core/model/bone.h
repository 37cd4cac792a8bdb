#pragma once

#include "core/foundation/tstring.h"
#include "core/model/bonetransform.h"

namespace TfProtoBuf {
class Skeleton_Bone;
}

namespace TF50 {

/// One bone of a skeleton. Skins know it by its joint name; animations and attached meshes by its node name.
class TBone {
public:
    static constexpr int kNoParent = -1;

    /// `rest` is where the bone lies relative to its parent while nothing animates it.
    TBone(TString jointName, TString nodeName, int parentIndex, const TMat4& rest);

    const TString& GetJointName() const { return m_jointName; }
    const TString& GetNodeName() const { return m_nodeName; }
    int GetParentIndex() const { return m_parentIndex; }

    /// From the bone's space into the model's, as of the last `UpdatePose`.
    const TMat4& GetPose() const { return m_pose; }

    /// Returns the bone to rest.
    void ResetAnimation() { m_blend = {}; }
    /// Blends in what one animation asks of the bone.
    void AddAnimation(const TBoneTransform& transform, float weight);
    void UpdatePose(const TBone* parent);

    /// Only the rotation and the translation of the rest matrix are kept.
    void SaveToProto(TfProtoBuf::Skeleton_Bone& message) const;

private:
    /// Weighted sums over the animations.
    struct Blend {
        TVec4 rotation;
        TVec3 translation;
        TVec3 scale;
        float weight = 0;
    };

    TMat4 GetLocalMatrix() const;

    TString m_jointName;
    TString m_nodeName;
    int m_parentIndex;
    TMat4 m_rest;
    Blend m_blend;
    TMat4 m_pose;
};

TBone CreateBoneFromProto(const TfProtoBuf::Skeleton_Bone& message);

} // namespace TF50
