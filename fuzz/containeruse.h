#pragma once

#include "core/anim/animation.h"
#include "core/foundation/clock.h"
#include "core/model/containerfile.h"
#include "core/model/mesh.h"
#include "core/model/model.h"
#include "core/model/proto/p3dfile.pb.h"
#include "core/model/skeleton.h"
#include "core/model/skinmesh.h"
#include "core/model/skinnedmodel.h"

#include <memory>
#include <vector>

namespace TF50::Fuzz {

/// Does with a loaded container what a scene does short of drawing: poses each skinned model by all of the
/// animations at once, deforms its skins, and writes everything back out.
inline void UseContents(TContainerFile& container)
{
    std::vector<std::shared_ptr<T3dAnimationInstance>> instances;
    for (const auto& animation : container.GetAnimations()) {
        const auto instance = std::make_shared<T3dAnimationInstance>(animation, TClock::Create());
        instance->SetTime(animation->GetDuration() / 2);
        instances.push_back(instance);
    }
    for (const auto& model : container.GetModels()) {
        const auto skinned = KindCast<TSkinnedModel>(model);
        if (skinned && skinned->GetSkeleton()) {
            TSkeleton skeleton = *skinned->GetSkeleton();
            skeleton.BlendAnimations(instances);
            skeleton.UpdatePose();
            for (const auto& entry : model->GetMeshData()) {
                if (const auto skin = KindCast<TSkinMesh>(entry.mesh)) {
                    skin->Skin(skeleton);
                }
            }
        }
        TfProtoBuf::Model message;
        model->SaveToProto(message);
    }
    for (const auto& mesh : container.GetMeshes()) {
        mesh->GetLitVertices();
        mesh->GetColouredVertices();
        TfProtoBuf::Mesh message;
        mesh->SaveToProto(message);
    }
}

} // namespace TF50::Fuzz
