#pragma once

#include "core/model/3danimationinstance.h"
#include "core/model/bone.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace TfProtoBuf {
class Skeleton;
}

namespace TF50 {

class TMesh;

/// A tree of bones, stored with each parent before its children. A copy poses on its own.
class TSkeleton {
public:
    /// Bone indices by name; of two bones with one name, the later counts.
    struct NameMaps {
        std::map<TString, size_t> joints;
        std::map<TString, size_t> nodes;
    };

    /// Starts in the rest pose. A bone whose parent is itself, or no bone at all, is a root.
    TSkeleton(TString name, std::vector<TBone> bones);

    const TString& GetName() const { return m_name; }
    std::span<const TBone> GetBones() const { return m_bones; }
    std::optional<size_t> FindJoint(const TString& jointName) const;
    std::optional<size_t> FindNode(const TString& nodeName) const;

    /// Copies of a skeleton share these, which tells at a glance that their bones have the same names.
    const std::shared_ptr<const NameMaps>& GetNameMaps() const { return m_names; }

    /// Gives each bone the weighted mean of the animations that move it; the other bones rest.
    void BlendAnimations(T3dAnimationInstances instances);
    void UpdatePose();

    /// Draws a mesh in the current pose: skinned if it is a skin, and carried by the bone of that node name
    /// if there is one.
    void DrawMesh(TMesh& mesh, const TString& attachmentName) const;

    void SaveToProto(TfProtoBuf::Skeleton& message) const;

private:
    const TBone* FindParent(const TBone& bone) const;

    TString m_name;
    std::vector<TBone> m_bones;
    std::shared_ptr<const NameMaps> m_names;
};

std::shared_ptr<TSkeleton> CreateSkeletonFromProto(const TfProtoBuf::Skeleton& message);

} // namespace TF50
