#include "tests/core/model/modelfixture.h"

namespace TF50::Test {
namespace {

using Mesh = ModelFixture;

std::vector<TLitVertex> Square()
{
    return {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}};
}

TEST_F(Mesh, ComputesTheNormalsThatAreMissing)
{
    const struct {
        PrimitiveType type;
        std::vector<uint16_t> indices;
        TVec3 normal;
    } cases[] = {
        {PrimitiveType::TriangleList, {0, 1, 2, 1, 3, 2, 0}, {0, 0, 1}},
        {PrimitiveType::TriangleStrip, {0, 1, 2, 3}, {0, 0, 1}},
        {PrimitiveType::TriangleFan, {0, 2, 3, 1}, {0, 0, -1}},
        {PrimitiveType::LineList, {0, 1, 2, 3}, {}},
    };
    for (const auto& [type, indices, normal] : cases) {
        std::vector<TLitVertex> vertices = Square();
        vertices[0].normal = {2, 0, 0};
        TMeshImpl mesh("square", vertices, indices, type);
        EXPECT_EQ(mesh.GetLitVertices()[0].normal, vertices[0].normal);
        for (const TLitVertex& vertex : mesh.GetLitVertices().subspan(1)) {
            EXPECT_EQ(vertex.normal, normal) << static_cast<int>(type);
        }
    }
}

TEST_F(Mesh, RefusesMessagesThatItCouldNotDraw)
{
    TfProtoBuf::Mesh message;
    EXPECT_FALSE(CreateMeshFromProto("file", message));

    TMeshImpl("square", Square(), {}, PrimitiveType::PointList).SaveToProto(message);
    message.add_indices(65537);
    EXPECT_EQ(CreateMeshFromProto("file", message)->GetIndices()[0], 1);

    message.add_indices(4);
    EXPECT_FALSE(CreateMeshFromProto("file", message));
    EXPECT_TRUE(LogContains("file<square> has an index"));

    message.set_vertex_type(TfProtoBuf::VERTEX_TYPE_3);
    EXPECT_FALSE(CreateMeshFromProto("file", message));
    EXPECT_TRUE(LogContains("TMeshImpl : Attempt to create a mesh with unknown vertex type 3"));
}

/// One vertex at (1, 0, 0), on the joints "right" and "up" and on one that no skeleton has.
class SkinMesh : public ModelFixture {
protected:
    static TSkinMesh MakeSkin(const TSkinRecord& record)
    {
        const std::vector<TLitVertex> vertices{{{1, 0, 0}, {0.6f, 0.8f, 0}}};
        return {"skin",
                std::make_shared<TMeshImpl>("point", vertices, std::vector<uint16_t>{0},
                                            PrimitiveType::PointList),
                {record},
                {{"right", {}}, {"up", MovedBy({0, 1, 0})}, {"lost", MovedBy({9, 9, 9})}}};
    }

    const TBone m_right{"right", "", TBone::kNoParent, MovedBy({4, 0, 0})};
    const TBone m_up{"up", "", TBone::kNoParent, TBoneTransform{.scale = {1, 4, 1}}.ToMatrix()};
};

TEST_F(SkinMesh, MovesVerticesByTheirWeights)
{
    const std::pair<TSkinRecord, TVec3> cases[] = {
        {{{0}, {1}}, {5, 0, 0}},
        {{{0, 1}, {0.5f, 0.5f}}, {3, 2, 0}},
        {{{0, 1, 1}, {0.5f, 0, 0.5f}}, {2.5f, 0, 0}},
        {{{0}, {0}}, {0, 0, 0}},
        {{}, {1, 0, 0}},
        {{{2}, {1}}, {1, 0, 0}},
    };
    for (const auto& [record, position] : cases) {
        TSkinMesh skin = MakeSkin(record);
        skin.Skin(TSkeleton("rig", {m_up, m_right}));
        EXPECT_EQ(skin.GetLitVertices()[0].position, position);
    }
}

TEST_F(SkinMesh, KeepsNormalsUprightOnAStretchedBone)
{
    TSkinMesh skin = MakeSkin({{1}, {1}});
    skin.Skin(TSkeleton("rig", {m_up}));
    EXPECT_THAT(skin.GetLitVertices()[0].normal, IsNear(TVec3{3, 1, 0}.Normalized()));
}

TEST_F(SkinMesh, TellsApartSkeletonsOfOneName)
{
    TSkinMesh skin = MakeSkin({{0}, {1}});
    skin.Skin(TSkeleton("rig", {m_up, m_right}));
    skin.Skin(TSkeleton("rig", {m_right}));
    EXPECT_EQ(skin.GetLitVertices()[0].position, (TVec3{5, 0, 0}));
}

TEST_F(SkinMesh, RefusesMessagesWhoseListsDoNotFit)
{
    using Message = TfProtoBuf::Skin;
    for (const auto damage :
         {&Message::clear_vertex_skin_data, &Message::clear_bone_offsets, &Message::clear_mesh}) {
        Message message;
        MakeSkin({}).SaveToProto(message);
        ASSERT_TRUE(CreateSkinMeshFromProto("file", message));
        (message.*damage)();
        EXPECT_FALSE(CreateSkinMeshFromProto("file", message));
    }
}

TEST_F(SkinMesh, KeepsAtMostFourInfluencesThatHaveWeights)
{
    for (const auto& [weights, kept] : {std::pair{6, 4}, std::pair{2, 2}}) {
        TfProtoBuf::Skin message;
        MakeSkin({}).SaveToProto(message);
        message.mutable_vertex_skin_data(0)->mutable_bone_indices()->Resize(6, 1);
        message.mutable_vertex_skin_data(0)->mutable_weights()->Resize(weights, 0.5f);
        TfProtoBuf::Skin saved;
        CreateSkinMeshFromProto("file", message)->SaveToProto(saved);
        EXPECT_EQ(saved.vertex_skin_data(0).weights_size(), kept);
    }
}

} // namespace
} // namespace TF50::Test
