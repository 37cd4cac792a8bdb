#include "framework/display/bitmap.h"
#include "tests/framework/display/stagefixture.h"

#include <cmath>

namespace ZKT::Core {
namespace {

using DisplayObjectTest = StageFixture;

void ExpectNear(TVec2 actual, TVec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(DisplayObjectTest, ReadsItsTransformFromItsTable)
{
    const struct {
        const char* keys;
        TVec2 xAxis;
        TVec2 yAxis;
    } cases[] = {
        {"scaleX = 2, rotation = 90", {0, 2}, {-1, 0}},
        {"scaleY = 2, skewX = 90", {1, 0}, {-2, 0}},
        {"skewY = 90", {0, 1}, {0, 1}},
        {"rotation = 180, skewX = 30", {-1, 0}, {0, -1}},
        {"scaleX = -1", {-1, 0}, {0, 1}},
    };
    for (const auto& [keys, xAxis, yAxis] : cases) {
        SCOPED_TRACE(keys);
        const auto& bitmap =
            Build<Bitmap>(TString::Format("{ transformMatrix = { x = 10, y = 20, %s } }", keys));
        const TVec2 position{10, 20};
        EXPECT_EQ(bitmap.GetPosition(), position);
        ExpectNear(bitmap.LocalToGlobal({1, 0}), position + xAxis);
        ExpectNear(bitmap.LocalToGlobal({0, 1}), position + yAxis);
    }
}

TEST(DisplayObject, ScaleAndRotationDoNotDisturbEachOther)
{
    Bitmap bitmap;
    bitmap.SetScale(2, 3);
    bitmap.SetRotation(45);
    ExpectNear(bitmap.GetScale(), {2, 3});
    bitmap.SetScale(4);
    EXPECT_NEAR(bitmap.GetRotation(), 45, 1e-4);
    ExpectNear(bitmap.GlobalToLocal(bitmap.LocalToGlobal({5, 7})), {5, 7});

    bitmap.SetScale(0);
    bitmap.SetScale(1, 2);
    ExpectNear(bitmap.GetScale(), {1, 2});
}

TEST_F(DisplayObjectTest, FadesOutAlongASineAndEndsHiddenButOpaque)
{
    auto& bitmap = Build<Bitmap>("{ transformMatrix = { x = 5, y = 6 } }");
    bitmap.FadeOut();
    UpdateStage(4);
    bitmap.FadeOut();
    EXPECT_FLOAT_EQ(bitmap.GetAlpha(), 1);
    UpdateStage(4);
    EXPECT_NEAR(bitmap.GetAlpha(), 1 - std::sin(kPi / 4), 1e-4);
    UpdateStage(4);
    EXPECT_TRUE(bitmap.IsVisible());
    UpdateStage(1);
    EXPECT_FALSE(bitmap.IsVisible());
    EXPECT_EQ(bitmap.GetAlpha(), 1);
    EXPECT_EQ(bitmap.GetPosition(), (TVec2{5, 6}));
}

TEST_F(DisplayObjectTest, FadesInToItsOwnAlphaEvenWhenRestarted)
{
    auto& bitmap = Build<Bitmap>("{ alpha = 0.5, visible = false }");
    bitmap.FadeIn();
    UpdateStage(2);
    bitmap.FadeIn();
    EXPECT_EQ(bitmap.GetAlpha(), 0);
    UpdateStage(9);
    EXPECT_FLOAT_EQ(bitmap.GetAlpha(), 0.5f);
    EXPECT_TRUE(bitmap.IsVisible());

    bitmap.FadeIn();
    UpdateStage(9);
    EXPECT_FLOAT_EQ(bitmap.GetAlpha(), 0.5f);
}

} // namespace
} // namespace ZKT::Core
