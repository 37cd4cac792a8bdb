#include "adventure/bitmapmesh.h"

#include "core/foundation/settings.h"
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
