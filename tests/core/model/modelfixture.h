#pragma once

#include "core/foundation/clock.h"
#include "core/model/containerfile.h"
#include "core/model/proto/p3dfile.pb.h"
#include "core/model/skeletalanimation.h"
#include "core/model/skinmesh.h"
#include "core/model/skinnedmodel.h"
#include "tests/core/render/renderfixture.h"

namespace Embedded {
std::string_view SignpostDocument();
}

namespace TF50 {

inline void PrintTo(const TVec3& vector, std::ostream* stream)
{
    *stream << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

} // namespace TF50

namespace TF50::Test {

inline auto IsNear(const TVec3& expected)
{
    return testing::Truly([=](const TVec3& vector) { return (vector - expected).Length() < 1e-4f; });
}

inline TMat4 MovedBy(const TVec3& translation)
{
    return TBoneTransform{.translation = translation}.ToMatrix();
}

/// The engine, with ways to get models into it and out of it.
class ModelFixture : public RenderFixture {
protected:
    using Instances = std::vector<std::shared_ptr<T3dAnimationInstance>>;

    std::shared_ptr<TContainerFile> Open(const std::string& name, std::string_view content)
    {
        WriteAsset(name, content);
        return TContainerFile::Create(name, true);
    }

    static std::string ToP3d(TContainerFile& container)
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

    /// Holds an animation still at one time.
    static std::shared_ptr<T3dAnimationInstance> Hold(std::shared_ptr<TAnimation> animation, float seconds,
                                                      float weight = 1)
    {
        auto instance = std::make_shared<T3dAnimationInstance>(std::move(animation), TClock::Create());
        instance->SetTime(seconds);
        instance->SetWeight(weight);
        return instance;
    }

    /// Draws the container's models on blue, with the origin in the middle and 32 pixels to the metre.
    void DrawModels(TContainerFile& container, float seconds, const TMat4& world = {})
    {
        const Instances instances{Hold(container.FindAnimation("animation"), seconds)};
        m_renderer.FillRect(kScreen, kBlue.ToColor());
        ASSERT_TRUE(m_renderer.BeginDraw());
        m_renderer.ClearDepth(1);
        m_renderer.Begin3d();
        m_renderer.SetProjectionMatrix(TMat4::Ortho(-2, 2, -2, 2, -10, 10));
        for (const auto& model : container.GetModels()) {
            model->Draw(model->GetMeshData(), instances, world);
        }
        EXPECT_EQ(m_renderer.GetWorldMatrix(), TMat4{});
        m_renderer.End3d();
        m_renderer.EndDraw();
    }
};

} // namespace TF50::Test
