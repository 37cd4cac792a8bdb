#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/files/xmldocument.h"
#include "core/model/collada/colladaimporter.h"
#include "core/render/effects/effect3d.h"
#include "core/render/textures/texture.h"
#include "tests/core/model/modelfixture.h"

namespace TF50::Test {
namespace {

using testing::ElementsAre;

class ColladaImport : public ModelFixture {
protected:
    /// Replaces the first occurrence of a text in the document.
    void Edit(std::string_view from, std::string_view to)
    {
        const size_t at = m_text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        m_text.replace(at, from.size(), to);
    }

    std::shared_ptr<TContainerFile> Import() { return Open("models/signpost.dae", m_text); }

    static std::vector<std::string> BoneNames(TContainerFile& container)
    {
        std::vector<std::string> names;
        const TSkeleton* skeleton = KindCast<TSkinnedModel>(container.FindModel("signpost"))->GetSkeleton();
        for (const TBone& bone : skeleton ? skeleton->GetBones() : std::span<const TBone>()) {
            names.push_back(bone.GetNodeName().Str());
        }
        return names;
    }

    static std::shared_ptr<T3dEffect> EffectOf(TContainerFile& container, const TString& mesh)
    {
        return KindCast<T3dEffect>(container.FindModel("signpost")->FindMeshData(mesh)->effect);
    }

    static std::string Repeat(std::string_view text, int times)
    {
        std::string result;
        for (int i = 0; i < times; ++i) {
            result += text;
        }
        return result;
    }

    std::string m_text{Embedded::SignpostDocument()};
};

TEST_F(ColladaImport, MakesOneVertexOfEachDistinctCorner)
{
    const auto container = Import();
    const auto post = container->FindMesh("post");
    EXPECT_THAT(std::vector(post->GetIndices().begin(), post->GetIndices().end()),
                ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4));
    const TLitVertex& last = post->GetLitVertices().back();
    EXPECT_THAT(last.position, IsNear({0.25f, 2, 0}));
    EXPECT_THAT(last.normal, IsNear({0, 0, 1}));
    EXPECT_EQ(last.uv, (TVec2{0.5f, 0}));
    EXPECT_EQ(container->FindMesh("cap")->GetColouredVertices()[0].color, TColor32(255, 255, 0));
    EXPECT_EQ(GetAssetManager()->FindAsset("models/signpost<post>"), post);
}

TEST_F(ColladaImport, MakesAMeshOfEachGroupButNoneOfPolygons)
{
    const std::string input = "<input semantic='VERTEX' offset='0'/>";
    Edit("<triangles", "<linestrips count='2'>" + input + "<p>0 1 2 3</p></linestrips><lines count='2'>" +
                           input + "<p>0 1 2 3</p></lines><polylist count='1'>" + input +
                           "<p>0 1 2</p></polylist>" + "<tristrips count='3'>" + input +
                           "<p>0 1 2 3</p></tristrips><triangles");
    const auto container = Import();
    EXPECT_TRUE(container->IsLoaded());
    EXPECT_EQ(container->GetMeshes().size(), 9u);
    for (const auto& [name, indices] :
         {std::pair{"post", 12u}, {"post_", 5u}, {"post__", 4u}, {"post___", 3u}}) {
        EXPECT_EQ(AssetCast<TMesh>(GetAssetManager()->FindAsset(name))->GetIndexCount(), indices) << name;
    }
}

TEST_F(ColladaImport, SaysWhichPolygonsItLeavesOut)
{
    const std::string polygons = "count='1'><input semantic='VERTEX' offset='0'/><p>0 1 2</p>";
    Edit("<triangles", "<polylist " + polygons + "</polylist><triangles");
    Import();
    EXPECT_TRUE(
        LogContains("Warning: Collada File models/signpost: left out 1 'polylist', which are not read."));

    m_text = Embedded::SignpostDocument();
    // Each group of primitives becomes a polygon group and a polygon list.
    for (const std::string kind : {"triangles", "trifans"}) {
        const size_t start = m_text.find("<" + kind);
        const std::string end = "</" + kind + ">";
        m_text.replace(start, m_text.find(end, start) + end.size() - start,
                       "<polygons " + polygons + "</polygons><polylist " + polygons + "</polylist>");
    }
    ClearLog();
    const auto container = Import();
    EXPECT_TRUE(container->IsLoaded());
    EXPECT_TRUE(container->GetMeshes().empty());
    EXPECT_TRUE(LogContains("Warning: Collada File models/signpost: left out 2 'polylist' and 2 'polygons', "
                            "which are not read."));

    m_text = Embedded::SignpostDocument();
    ClearLog();
    Import();
    EXPECT_FALSE(LogContains("Warning:"));
}

TEST_F(ColladaImport, KeepsTheFourStrongestInfluences)
{
    Edit("<vcount>1 1", "<vcount>5 0");
    Edit("<v>0 0  0 0", "<v>3 1  1 2  -1 1  2 3  0 3");
    TfProtoBuf::Skin skin;
    KindCast<TSkinMesh>(Import()->FindMesh("post-skin"))->SaveToProto(skin);
    EXPECT_THAT(skin.vertex_skin_data(0).bone_indices(), ElementsAre(1, 0xFFFF, 3, 2));
    EXPECT_NEAR(skin.vertex_skin_data(0).weights(0), 0.5 / 0.95, 1e-6);
    EXPECT_THAT(skin.vertex_skin_data(1).bone_indices(), ElementsAre(0xFFFF));
}

TEST_F(ColladaImport, GivesNoInfluencesToTheVerticesThatTheCountsLeaveOut)
{
    constexpr int kNone = 0xFFFF;
    const struct {
        const char* from;
        const char* to;
        std::vector<int> firstJoints; ///< Of each vertex, which here is made from the position of its index.
    } cases[] = {
        {"", "", {0, 0, 1, 1, 1, 1}},
        {"<vertex_weights count=\"6\">", "<vertex_weights count='2'>", {0, 0, kNone, kNone, kNone, kNone}},
        {"<vcount>1 1 2 2 1 1", "<vcount>", {kNone, kNone, kNone, kNone, kNone, kNone}},
        {"<vertex_weights count=\"6\">", "<vertex_weights>", {kNone, kNone, kNone, kNone, kNone, kNone}},
    };
    for (const auto& [from, to, firstJoints] : cases) {
        SCOPED_TRACE(std::string(from) + " -> " + to);
        m_text = Embedded::SignpostDocument();
        Edit(from, to);
        const auto container = Import();
        EXPECT_TRUE(container->IsLoaded());
        const auto mesh = KindCast<TSkinMesh>(container->FindMesh("post-skin"));
        ASSERT_TRUE(mesh);
        TfProtoBuf::Skin skin;
        mesh->SaveToProto(skin);
        std::vector<int> joints;
        for (const auto& vertex : skin.vertex_skin_data()) {
            joints.push_back(static_cast<int>(vertex.bone_indices(0)));
        }
        EXPECT_EQ(joints, firstJoints);
    }
}

TEST_F(ColladaImport, ReadsEffectsAndKeepsTheNamesOfMissingTextures)
{
    const auto paint = EffectOf(*Import(), "post-skin");
    EXPECT_EQ(paint->GetTexture()->GetName(), "models/textures/paint.png");
    EXPECT_EQ(paint->GetTextureFilter(), TextureFilter::Point);
    EXPECT_EQ(paint->GetAddressU(), AddressMode::Mirror);
    EXPECT_EQ(paint->GetAddressV(), AddressMode::Wrap);
    EXPECT_EQ(paint->GetMaterial(),
              (TMaterial{.diffuse = {1, 1, 1, 1}, .emissive = {1, 1, 1, 1}, .power = 20}));

    Edit("C:\\art\\paint.png", "bare.png");
    const auto container = Open("top.dae", m_text);
    EXPECT_EQ(EffectOf(*container, "post-skin")->GetTexture()->GetName(), "textures/bare.png");
    EXPECT_EQ(EffectOf(*container, "cap")->GetShadingMode(), ShadingMode::Flat);
    EXPECT_EQ(EffectOf(*container, "cap")->GetMaterial().diffuse, (TColor{1, 0.5f, 0, 1}));
}

TEST_F(ColladaImport, RootsTheSkeletonWhereItsPartsMeet)
{
    EXPECT_THAT(BoneNames(*Import()), ElementsAre("foot", "hinge", "top"));
    Edit("#foot<", "#stone<");
    EXPECT_THAT(BoneNames(*Import()), ElementsAre("ground", "foot", "hinge", "top", "stone"));
    Edit("#hinge<", "#unknown<");
    EXPECT_THAT(BoneNames(*Import()), ElementsAre());
}

TEST_F(ColladaImport, AnimatesWholeMatricesOnly)
{
    const auto animation = KindCast<T3dAnimation>(Import()->FindAnimation("animation"));
    EXPECT_EQ(animation->GetDuration(), 1);
    EXPECT_THAT(animation->Sample("hinge", 0.25f).value().ToMatrix().TransformColumn({0, 1, 0}),
                IsNear({0.70711f, 1.70711f, 0}));
    EXPECT_FALSE(animation->Sample("foot", 0));
}

TEST_F(ColladaImport, SkipsMalformedItemsAndKeepsTheRest)
{
    const struct {
        const char* from;
        const char* to;
        const char* lost; ///< The asset that goes missing, if a whole one does.
    } cases[] = {
        {"count=\"18\"", "count='19'", "post"},
        {"count=\"18\"", "count='-1'", "post"},
        {"#post-points-array", "#nowhere", "post"},
        {R"(count="6" stride="3")", "count='6' stride='-3'", "post"},
        {"<p>0 0 1", "<p>6 0 1", "post"},
        {"<p>0 0 1", "<p>-1 0 1", "post"},
        {"offset=\"1\" set", "offset='2' set", "post"},
        {"source=\"#post-uv\"", "source='#nowhere'", "post"},
        {"triangles count=\"4\"", "triangles count='0'", "post"},
        {"triangles count=\"4\"", "triangles count='2000000000'", "post"},
        {"lower upper", "upper", "post-skin"},
        {"-100  0 0 1 0  0 0 0 1</bind", "</bind", "post-skin"},
        {"name=\"BIND\"", "", "post-skin"},
        {"name=\"WEIGHT\"", "", "post-skin"},
        {"<v>0 0", "<v>0 4", "post-skin"},
        {"<v>0 0", "<v>", "post-skin"},
        {"<vcount>1", "<vcount>-1", "post-skin"},
        {"name=\"TIME\"", "", "animation"},
        {R"(count="2" stride="16"><param name="POSE)", "count='1' stride='16'><param name=\"POSE",
         "animation"},
        {"110  0 0 1 0  0 0 0 1", "", "-"},
        {"1 0.5 0 1", "", "-"},
        {"<instance_effect url=\"#plain-effect\"/>", "", "-"},
        {"<source>surface</source>", "", "-"},
    };
    for (const auto& [from, to, lost] : cases) {
        SCOPED_TRACE(std::string(from) + " -> " + to);
        m_text = Embedded::SignpostDocument();
        Edit(from, to);
        ClearLog();
        const auto container = Import();
        EXPECT_EQ(container->GetLoadState(), LoadState::Failed);
        EXPECT_TRUE(LogContains("skipped"));
        EXPECT_FALSE(container->FindContainedAsset(lost));
        EXPECT_TRUE(container->FindModel("signpost")->FindMeshData("cap"));
    }
}

TEST_F(ColladaImport, RefusesMoreVerticesThanAnIndexCanName)
{
    std::string corners;
    for (int i = 0; i <= 65536; ++i) {
        corners += TString::Format("%d %d ", i / 257, i % 257).Str();
    }
    Edit("<float_array count=\"12\">", "<float_array count='771'>" + Repeat("0 ", 771));
    Edit("<float_array count=\"3\">", "<float_array count='771'>" + Repeat("0 ", 771));
    Edit("<p>0 0 1 0 2 0 3 0", "<p>" + corners);
    Edit("trifans count=\"2\"", "trifans count='65534'");
    EXPECT_EQ(Import()->FindMesh("cap")->GetVertexCount(), 65536u);
    Edit("count='65534'", "count='65535'");
    EXPECT_FALSE(Import()->FindMesh("cap"));
}

TEST_F(ColladaImport, StopsADocumentThatMultipliesItself)
{
    Edit("<trifans", Repeat("<lines count='1'><input semantic='VERTEX' offset='0'/><p>0 1</p></lines>", 500) +
                         "<trifans");
    Edit("<instance_geometry", Repeat("<instance_geometry url='#cap'/>", 5000) + "<instance_geometry");
    Edit("<scene>", Repeat("<scene><instance_visual_scene url='#signpost'/></scene>", 5000) + "<scene>");
    EXPECT_EQ(Import()->GetLoadState(), LoadState::Failed);
    EXPECT_TRUE(LogContains("far more than the document holds"));
}

void ListElements(TiXmlElement* element, std::vector<TiXmlElement*>& elements)
{
    for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        elements.push_back(child);
        ListElements(child, elements);
    }
}

TEST_F(ColladaImport, SurvivesTheLossOfAnyElementOrAttribute)
{
    TiXmlDocument document;
    ASSERT_EQ(document.Parse(m_text.c_str()), tinyxml2::XML_SUCCESS);
    std::vector<TiXmlElement*> elements;
    ListElements(document.RootElement(), elements);
    const auto imports = [&] { return TColladaImporter("signpost", *document.RootElement()).Succeeded(); };

    int failures = 0;
    for (TiXmlElement* element : elements) {
        const std::string name = element->Name();
        element->SetName("unknown");
        failures += !imports();
        element->SetName(name.c_str());

        for (const auto* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
            const std::string value = attribute->Value();
            for (const char* damaged : {"", "2147483647"}) {
                element->SetAttribute(attribute->Name(), damaged);
                failures += !imports();
            }
            element->SetAttribute(attribute->Name(), value.c_str());
        }
    }
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(imports());
}

} // namespace
} // namespace TF50::Test
