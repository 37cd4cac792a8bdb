#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/assets/loader.h"
#include "core/model/camera.h"
#include "core/model/p3dfile.h"
#include "tests/core/model/modelfixture.h"

namespace TF50::Test {
namespace {

class ContainerFile : public ModelFixture {
protected:
    ContainerFile()
    {
        const auto camera = TCamera::Create("Eye");
        camera->SetMatrix(MovedBy({1, 2, 3}));
        camera->SaveToProto(*m_file.add_cameras());
        TMeshImpl("Body", std::vector<TLitVertex>(1), {0}, PrimitiveType::PointList)
            .SaveToProto(*m_file.add_meshes());
        TfProtoBuf::Model& model = *m_file.add_models();
        model.set_name("Hero");
        model.add_mesh_data()->set_mesh_name("Body");
        model.add_mesh_data()->set_mesh_name("Sword");
    }

    TfProtoBuf::P3dFile m_file;
    TAssetManager& m_assets = *GetAssetManager();
};

TEST_F(ContainerFile, NamesItsContentsAfterThePathWithoutExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"dir/scene.p3d", "dir/scene"},       {"dir/scene.dae?x=1", "dir/scene"},
        {"dir/scene.p3d<Mesh>", "dir/scene"}, {"a.p3d.dae", "a"},
        {"scene.P3D", "scene.P3D"},
    };
    for (const auto& [name, baseName] : cases) {
        EXPECT_EQ(TP3dFile(name).GetBaseName(), baseName);
    }
}

TEST_F(ContainerFile, RegistersWhatItHolds)
{
    const auto container = Open("dir/scene.p3d", m_file.SerializeAsString());
    for (const TString name : {"Eye", "Body", "Hero"}) {
        ASSERT_TRUE(container->FindContainedAsset(name)) << name;
        EXPECT_EQ(m_assets.FindAsset("dir/scene<" + name + ">"), container->FindContainedAsset(name));
    }
    EXPECT_FALSE(container->FindContainedAsset("body"));
    EXPECT_EQ(container->FindCamera("Eye")->GetMatrix(), MovedBy({1, 2, 3}));

    const auto hero = container->FindModel("Hero");
    EXPECT_EQ(hero->GetMeshData().size(), 1u);
    EXPECT_EQ(hero->FindMeshData("Body")->mesh, container->FindMesh("Body"));
    EXPECT_EQ(hero->FindMeshData("Sword"), nullptr);
}

TEST_F(ContainerFile, AnswersToEveryFormOfItsName)
{
    WriteAsset("scene.p3d", m_file.SerializeAsString());
    for (const char* name : {"scene", "scene.P3D", "scene.p3d?x=a.dae", "scene.p3d<Body>"}) {
        const auto container = TContainerFile::Create(name, false);
        ASSERT_TRUE(container) << name;
        EXPECT_TRUE(container->FindMesh("Body")) << name;
        m_assets.GetLoader().WaitUntilIdle();
    }
    EXPECT_TRUE(AssetCast<TModel>(m_assets.LoadAsset("scene<Hero>")));
}

TEST_F(ContainerFile, IsNotMistakenForAnotherAsset)
{
    const auto camera = TCamera::Create("Eye");
    m_assets.AddAsset("taken.p3d", camera);
    WritePng("picture.png", 1, 1, kRed);
    for (const char* name : {"taken.p3d", "picture", "nothing"}) {
        EXPECT_FALSE(TContainerFile::Create(name, true)) << name;
    }
}

TEST_F(ContainerFile, KeepsItsListsWhenAskedToLoadAgain)
{
    const auto container = Open("scene.p3d", m_file.SerializeAsString());
    const auto meshes = container->GetMeshes();
    container->RequestLoad(true);
    EXPECT_TRUE(container->IsLoaded());
    EXPECT_EQ(container->GetMeshes(), meshes);
}

TEST_F(ContainerFile, FailsOnFilesThatAreNoModels)
{
    const std::string whole = m_file.SerializeAsString();
    m_file.mutable_meshes(0)->clear_name();
    const struct {
        const char* name;
        std::string content;
        const char* logged;
    } cases[] = {
        {"cut.p3d", whole.substr(0, whole.size() - 1), "cut.p3d is damaged"},
        {"zerotag.p3d", whole + '\0', "zerotag.p3d is damaged"},
        {"nameless.p3d", m_file.SerializePartialAsString(), "nameless.p3d is damaged"},
        {"empty.dae", "", "ERROR: Collada File empty.dae has no root element."},
        {"lower.dae", "<collada/>", "ERROR: Collada File lower.dae missing 'COLLADA' element."},
    };
    for (const auto& [name, content, logged] : cases) {
        const auto container = Open(name, content);
        EXPECT_EQ(container->GetLoadState(), LoadState::Failed) << name;
        EXPECT_TRUE(container->GetCameras().empty()) << name;
        EXPECT_TRUE(LogContains(logged)) << name;
    }
    EXPECT_EQ(TContainerFile::Create("missing.p3d", true)->GetLoadState(), LoadState::Failed);
    EXPECT_TRUE(Open("empty.p3d", "")->IsLoaded());
}

TEST_F(ContainerFile, LimitsTheNestingAndSizeOfAP3dFile)
{
    // The model and its entry take two of the 64 levels.
    TfProtoBuf::Effect* effect = m_file.mutable_models(0)->mutable_mesh_data(0)->mutable_effect();
    for (int level = 3; level < 64; ++level) {
        effect = effect->mutable_next();
    }
    EXPECT_TRUE(Open("deep.p3d", m_file.SerializeAsString())->IsLoaded());
    effect->mutable_next();
    EXPECT_FALSE(Open("deeper.p3d", m_file.SerializeAsString())->IsLoaded());

    m_file.clear_models();
    m_file.mutable_cameras(0)->mutable_name()->resize(size_t{64} * 1024 * 1024);
    EXPECT_FALSE(Open("huge.p3d", m_file.SerializeAsString())->IsLoaded());
}

} // namespace
} // namespace TF50::Test
