#include "tests/support/p3dwriter.h"

#include "core/model/containerfile.h"
#include "core/model/mesh.h"
#include "core/model/model.h"
#include "core/model/proto/p3dfile.pb.h"
#include "core/model/skeletalanimation.h"
#include "core/model/skinmesh.h"

namespace TF50::Test {

std::string MakeP3d(TContainerFile& container)
{
    TfProtoBuf::P3dFile file;
    for (const auto& mesh : container.GetMeshes()) {
        if (const auto skin = KindCast<TSkinMesh>(mesh)) {
            skin->SaveToProto(*file.add_skins());
        } else {
            mesh->SaveToProto(*file.add_meshes());
        }
    }
    for (const auto& model : container.GetModels()) {
        model->SaveToProto(*file.add_models());
    }
    for (const auto& animation : container.GetAnimations()) {
        animation->WriteTo(*file.add_skeletal_animations());
    }
    return file.SerializeAsString();
}

} // namespace TF50::Test
