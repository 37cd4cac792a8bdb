#include "framework/media/zkttexturedmesh.h"

#include "core/foundation/clock.h"
#include "core/foundation/settings.h"
#include "core/render/textures/animatedtexture.h"
#include "framework/aspectratioadjuster.h"
#include "framework/media/wateranimation.h"
#include "tests/framework/display/stagefixture.h"

namespace Embedded {
std::string_view AnimationScript();
}

namespace ZKT::Core {
namespace {

using TF50::Test::MakeTexture;

TVec2 PositionOf(ZktTexturedMesh& mesh, int column, int row)
{
    const TVec3& position = mesh.GetVertex(column, row).position;
    return {position.x, position.y};
}

class MeshTest : public StageFixture {
protected:
    MeshTest() { WriteAsset("zkt/zktanimation.lua", Embedded::AnimationScript()); }

    /// Two frames of 8 x 8 pixels: a red one, and a green one with a clear top half, lying 2 pixels further
    /// right.
    std::shared_ptr<ZktTexturedMesh> MakeAnimated(const std::string& script)
    {
        SetSetting("animreadoldscript", "1");
        TF50::Test::WritePng("sheet.png", 16, 8, [](int x, int y) {
            return x < 8 ? kRed : y < 4 ? TColor32() : kGreen;
        });
        WriteAsset("flag.xml", R"(<s><img name="sheet" regx="4" regy="4"/><framelist>
            <frame x="0" y="0" w="8" h="8" regx="4" regy="4"/><frame x="8" y="0" w="8" h="8" regx="2" regy="4"/>
            </framelist><script>)" +
                                   script + "</script></s>");
        return ZktTexturedMesh::Create(TAnimatedTexture::Get("flag"), 2, 2);
    }

    void DrawAt(const ZktTexturedMesh& mesh, TVec2 position = {})
    {
        Draw2d([&] { mesh.DrawAt(TDrawInfo(position)); });
    }
};

TEST_F(MeshTest, SpreadsItsGridOverAPaddedSquare)
{
    const struct {
        TPoint size;
        TVec2 first;
        TVec2 last;
    } cases[] = {{{100, 60}, {-14, -34}, {114, 94}},
                 {{256, 2}, {-128, -255}, {384, 257}},
                 {{1024, 768}, {-512, -640}, {1536, 1408}},
                 {{2048, 2}, {0, -1023}, {2048, 1025}}};
    for (const auto& [size, first, last] : cases) {
        const auto mesh = ZktTexturedMesh::Create(MakeTexture(size.x, size.y, kRed), 4, 0);
        EXPECT_EQ(PositionOf(*mesh, 0, 0), first) << size.x;
        EXPECT_EQ(PositionOf(*mesh, 3, 1), last) << size.x;
        EXPECT_EQ(mesh->FindNearestVertex({5000, 5000}), (TPoint{3, 1}));
    }
}

TEST_F(MeshTest, DrawsExactPixelsThatFollowItsVertices)
{
    const auto image = MakeTexture(100, 60, [](int x, int) { return x < 50 ? kRed : kBlue; });
    const auto mesh = ZktTexturedMesh::Create(image, 3, 3);
    DrawAt(*mesh, {20, 40});
    const std::pair<TPoint, TColor32> cases[] = {{{19, 40}, kBlack}, {{20, 39}, kBlack}, {{20, 40}, kRed},
                                                 {{70, 70}, kBlue},  {{119, 99}, kBlue}, {{120, 99}, kBlack}};
    for (const auto& [point, color] : cases) {
        EXPECT_EQ(Pixel(point.x, point.y), color) << point.x << ", " << point.y;
    }
    mesh->GetVertex(1, 1).position.x += 20;
    DrawAt(*mesh, {20, 40});
    EXPECT_EQ(Pixel(85, 70), kRed);
    SaveScreenshot("mesh");

    mesh->SetTextureAsIs(image);
    mesh->SetQuad({0, 0}, {50, 60}, {0.5f, 0}, {1, 1});
    DrawAt(*mesh);
    EXPECT_EQ(Pixel(0, 0), kBlue);
    EXPECT_EQ(Pixel(50, 0), kBlack);

    AspectRatioAdjuster::Instance().SetToFullsceen(200, 100, 100, 100);
    DrawAt(*mesh);
    AspectRatioAdjuster::Instance().Reset();
    EXPECT_EQ(Pixel(23, 0), kBlue);
    EXPECT_EQ(Pixel(25, 0), kBlack);
}

TEST_F(MeshTest, WaterMovesTheInnerVerticesAfterItsDelay)
{
    const auto mesh = ZktTexturedMesh::Create(nullptr, 4, 3);
    WaterAnimation water(mesh, {.displacementX = 100, .displacementY = 10, .factor2 = 0});
    AdvanceTime(74);
    water.Update();
    EXPECT_EQ(PositionOf(*mesh, 1, 1), TVec2());

    AdvanceTime(426);
    water.Update();
    EXPECT_EQ(PositionOf(*mesh, 1, 1), (TVec2{-98, 1}));  // the angle is 3
    EXPECT_EQ(PositionOf(*mesh, 2, 1), (TVec2{-65, -7})); // and here 4
    EXPECT_EQ(PositionOf(*mesh, 3, 1), TVec2());
    EXPECT_EQ(PositionOf(*mesh, 1, 0), TVec2());

    RunLua("gWater = { Factor1 = 0, DisplacementX = 10 }");
    water.Configure(*GetWindowScript()->GetGlobalTable("gWater"));
    AdvanceTime(75);
    water.Update();
    EXPECT_EQ(PositionOf(*mesh, 1, 1), (TVec2{-93, 2})); // the angle is 1
}

TEST_F(MeshTest, AScriptShowsTheFramesOnItsClock)
{
    const auto mesh =
        MakeAnimated("function Wave() fadein(1); delay(48); playFrames(1, 2); frame(random(7, 9)) end");
    const auto clock = TClock::Create();
    mesh->SetClock(clock);
    mesh->PlayScript("Wave");
    StepTime(500);
    DrawAt(*mesh);
    EXPECT_EQ(Pixel(0, 7), kRed);

    clock->Resume();
    StepTime(48);
    DrawAt(*mesh);
    EXPECT_EQ(Pixel(1, 7), kBlack);
    EXPECT_EQ(Pixel(9, 7), kGreen);

    const TDrawInfo info({100, 100});
    EXPECT_EQ(mesh->GetBounds(info), (TRect{98, 96, 106, 104}));
    EXPECT_EQ(mesh->GetBounds(TDrawInfo({}, 1, 1, DrawFlag::FromOrigin)), (TRect{2, 0, 10, 8}));
    EXPECT_TRUE(mesh->HitTest({100, 102}, info, 128));
    EXPECT_FALSE(mesh->HitTest({100, 98}, info, 128));
    EXPECT_TRUE(mesh->HitTest({100, 98}, info, -1));

    StepTime(48); // a frame that does not exist
    DrawAt(*mesh);
    EXPECT_EQ(Pixel(5, 7), kBlack);
    EXPECT_TRUE(mesh->GetBounds(info).IsEmpty());
    EXPECT_FALSE(mesh->HitTest({100, 102}, info, 0));
    EXPECT_TRUE(mesh->IsScriptRunning());
    StepTime(48);
    EXPECT_FALSE(mesh->IsScriptRunning());
}

TEST_F(MeshTest, AScriptEndsWithItsMeshOrItsError)
{
    auto mesh = MakeAnimated("function DoAnim() loop(function() frame(2) end) end");
    mesh->PlayScript("NoSuchFunction");
    EXPECT_FALSE(mesh->IsScriptRunning());

    mesh->PlayScript("DoAnim");
    StepTime(250);
    const size_t tasks = TPlatform::Instance()->GetTaskList().GetCount();
    mesh.reset();
    StepTime(250);
    EXPECT_EQ(TPlatform::Instance()->GetTaskList().GetCount(), tasks - 1);
}

} // namespace
} // namespace ZKT::Core
