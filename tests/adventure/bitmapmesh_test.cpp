#include "adventure/bitmapmesh.h"

#include "core/foundation/settings.h"
#include "framework/aspectratioadjuster.h"
#include "framework/media/zkttexturedmesh.h"
#include "tests/support/gamefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::Core {
namespace {

constexpr TColor32 kWater(0, 0, 255);

class BitmapMeshTest : public ZKT::Test::GameFixture {
protected:
    BitmapMeshTest() : GameFixture({.screen = {256, 192}})
    {
        RegisterClass("TexturedMesh", Create<BitmapMesh>);
        TF50::Test::WritePng("pond.png", 80, 40, [](int x, int) { return x < 40 ? kWater : TColor32(); });
    }

    BitmapMesh& Show(const TString& keys)
    {
        PushState("{ TexturedMesh{ name = 'mesh', transformMatrix = { x = 10, y = 20 }, " + keys + " } }");
        Draw();
        return Find<BitmapMesh>("mesh");
    }
};

TEST_F(BitmapMeshTest, ShowsAnImageFromItsCornerAndRipplesIt)
{
    BitmapMesh& pond = Show("image = 'pond', rows = 4, waterEffect = { displacementFactorInX = 9 }");
    EXPECT_EQ(Pixel(10, 20), kWater);
    EXPECT_NE(Pixel(9, 20), kWater);
    EXPECT_EQ(pond.GetGlobalBounds(), (TRect{10, 20, 90, 60}));
    EXPECT_TRUE(pond.HitTestGlobalPoint({30, 30}, 128));
    EXPECT_FALSE(pond.HitTestGlobalPoint({70, 30}, 128));
    EXPECT_TRUE(pond.HitTestGlobalPoint({70, 30}, kHitAnyPixel));
    EXPECT_EQ(pond.GetMesh()->GetColumns(), 6);
    EXPECT_EQ(pond.GetMesh()->GetRows(), 4);

    const std::vector still = Screenshot().pixels;
    StepTime(160);
    Draw();
    EXPECT_TRUE(Screenshot().pixels != still);
    SaveScreenshot("pond");
}

TEST_F(BitmapMeshTest, KeepsToItsBoundsWhenTheSceneIsNarrowedForAWideScreen)
{
    // Full screen on a 16:9 display keeps the game's 4:3 by drawing every state three quarters as wide.
    PushState("{ ZktBitmap{ image = 'pond', transformMatrix = { x = 52, y = 90 } },"
              "  TexturedMesh{ name = 'mesh', image = 'pond', transformMatrix = { x = 12, y = 20 } } }");
    AspectRatioAdjuster::Instance().SetToFullsceen(1920, 1080, 256, 192);
    CurrentState().ApplyAspectRatio();
    Draw();
    AspectRatioAdjuster::Instance().Reset();
    SaveScreenshot("pond_narrowed");

    const auto waterSpan = [this](int y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < 256; ++x) {
            if (Pixel(x, y) == kWater) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return std::pair{first, last};
    };
    const TRect bounds = Find("mesh").GetGlobalBounds();
    EXPECT_EQ(bounds, (TRect{9, 20, 69, 60}));
    EXPECT_EQ(waterSpan(30), std::pair(9, 38));
    EXPECT_EQ(waterSpan(30), waterSpan(90));
    EXPECT_TRUE(Find("mesh").HitTestGlobalPoint({38, 30}, 128));
    EXPECT_FALSE(Find("mesh").HitTestGlobalPoint({39, 30}, 128));
}

TEST_F(BitmapMeshTest, PlaysTheScriptOfAnAnimatedImage)
{
    SetSetting("animreadoldscript", "1");
    WriteAsset("tide.xml", R"(<s><img name="pond"/>
        <framelist><frame w="40" h="40"/><frame x="40" w="40" h="40"/></framelist>
        <script>function DoAnim() playFrames(1, 2) end</script></s>)");
    const BitmapMesh& tide = Show("image = 'tide'");
    EXPECT_EQ(Pixel(30, 30), kWater);
    StepTime(112);
    Draw();
    EXPECT_NE(Pixel(30, 30), kWater);
    EXPECT_FALSE(tide.HitTestGlobalPoint({30, 30}, 128));
}

TEST_F(BitmapMeshTest, IsNothingWithoutAnImage)
{
    const BitmapMesh& mesh = Show("image = 'missing', waterEffect = {}");
    Step();
    EXPECT_FALSE(mesh.HitTestGlobalPoint({10, 20}, kHitAnyPixel));
}

} // namespace
} // namespace ZKT::Core
