#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/assets/loader.h"
#include "core/model/camera.h"
#include "core/model/p3dfile.h"
#include "tests/core/model/modelfixture.h"

namespace TF50::Test {
namespace {

using testing::ElementsAre;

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
    EXPECT_FALSE(LogContains("missing.p3d is damaged"));
    EXPECT_FALSE(LogContains("empty.p3d is damaged"));
}

/// One field of a message, for lengths below 128: a packed list or sub-message, or a value of its own.
std::string Field(int number, std::string_view payload, bool delimited = true)
{
    constexpr int kDelimited = 2;
    constexpr int kVarint = 0;
    constexpr int kFixed32 = 5;
    const int wireType = delimited ? kDelimited : payload.size() == 4 ? kFixed32 : kVarint;
    std::string field(1, static_cast<char>(number * 8 + wireType));
    if (delimited) {
        field += static_cast<char>(payload.size());
    }
    return field + std::string(payload);
}

TEST_F(ContainerFile, ReadsListsOfNumbersOnlyInTheirPackedForm)
{
    // Written value by value, each list holds one more number than its packed part; the skin's mesh would
    // then name a vertex that it does not have.
    const std::string one(std::string_view("\x00\x00\x80\x3f", 4));
    const auto meshWith = [](const std::string& name, const std::string& extra) {
        TfProtoBuf::Mesh mesh;
        TMeshImpl(name, std::vector<TLitVertex>(1), {}, PrimitiveType::PointList).SaveToProto(mesh);
        return mesh.SerializeAsString() + Field(4, std::string(1, '\0')) + extra;
    };
    const std::string mesh = meshWith("Body", Field(4, "\x05", false));
    const std::string record =
        Field(1, "\x07", false) + Field(1, std::string(1, '\0')) + Field(2, one, false) + Field(2, one);
    const std::string skin =
        Field(1, "Skin") + Field(2, record) + Field(3, meshWith("Cloth", Field(4, "\x05", false)));
    WriteAsset("lists.p3d", Field(3, mesh) + Field(4, skin));

    const auto container = TContainerFile::Create("lists.p3d", true);
    ASSERT_TRUE(container->IsLoaded());
    const auto body = container->FindMesh("Body");
    ASSERT_TRUE(body);
    EXPECT_THAT(body->GetIndices(), ElementsAre(0));
    const auto loaded = KindCast<TSkinMesh>(container->FindMesh("Skin"));
    ASSERT_TRUE(loaded);
    TfProtoBuf::Skin saved;
    loaded->SaveToProto(saved);
    EXPECT_THAT(saved.vertex_skin_data(0).bone_indices(), ElementsAre(0));
    EXPECT_THAT(saved.vertex_skin_data(0).weights(), ElementsAre(1.0f));
    EXPECT_THAT(saved.mesh().indices(), ElementsAre(0));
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
