#include "framework/display/bitmap.h"

#include "core/foundation/clock.h"
#include "core/render/textures/animatedtexture.h"
#include "framework/display/zktanimsprite.h"
#include "tests/framework/display/stagefixture.h"

namespace ZKT::Core {
namespace {

class BitmapTest : public StageFixture {
protected:
    BitmapTest()
    {
        // Red on the left, transparent in the middle and green on the right.
        TF50::Test::WritePng("flag.png", 30, 10, [](int x, int) {
            return x < 10 ? kRed : x < 20 ? TColor32() : kGreen;
        });
        // The red frame is cut from (4, 2) of a larger image, the green one from (10, 10).
        WriteAsset("blink.xml", R"(<sequence><img name="flag.png" regx="10" regy="10"/><framelist>
            <frame x="0" y="0" w="10" h="10" regx="6" regy="8"/>
            <frame x="20" y="0" w="10" h="10" regx="0" regy="0"/></framelist></sequence>)");
    }

    /// What is drawn, what is measured and what is hit must all be this rectangle.
    void ExpectShown(const Bitmap& bitmap, const TRect& rect, TColor32 color)
    {
        DrawStage();
        EXPECT_EQ(bitmap.GetGlobalBounds(), rect);
        for (const TPoint inside : {rect.TopLeft() + TPoint{1, 1}, TPoint{rect.right - 1, rect.bottom - 1}}) {
            EXPECT_EQ(Pixel(inside.x, inside.y), color);
            EXPECT_TRUE(bitmap.HitTestGlobalPoint(inside, 128));
        }
        for (const TPoint outside : {rect.TopLeft() - TPoint{1, 1}, TPoint{rect.right, rect.bottom}}) {
            EXPECT_EQ(Pixel(outside.x, outside.y), kBlack);
            EXPECT_FALSE(bitmap.HitTestGlobalPoint(outside, kHitAnyPixel));
        }
    }
};

TEST_F(BitmapTest, IsCentredUnlessItHasAnOriginAndShowsOnlyItsSourceRectangle)
{
    const TString keys = "image = 'flag', transformMatrix = { x = 50, y = 40 }, "
                         "sourceRect = { x = 20, y = 0, w = 30, h = 10 }";
    ExpectShown(Build<Bitmap>("{" + keys + "}"), {45, 35, 55, 45}, kGreen);
    m_stage.RemoveAllChildren();
    ExpectShown(Build<Bitmap>("{" + keys + ", center = { x = 2, y = 3 } }"), {48, 37, 58, 47}, kGreen);
}

TEST_F(BitmapTest, HitsOnlyPixelsThatAreOpaqueEnoughThroughEveryTransform)
{
    auto& parent = Build<DisplayObjectContainer>("{ transformMatrix = { x = 100, y = 100, rotation = 90 } }");
    auto& bitmap =
        Build<Bitmap>("{ image = 'flag', visible = false, transformMatrix = { scaleX = 2 } }", &parent);
    EXPECT_TRUE(m_stage.HitTestGlobalPoint({100, 80}, 255));
    EXPECT_FALSE(m_stage.HitTestGlobalPoint({100, 100}, 1));
    EXPECT_TRUE(m_stage.HitTestGlobalPoint({100, 100}, kHitAnyPixel));
    EXPECT_FALSE(m_stage.HitTestGlobalPoint({80, 100}, kHitAnyPixel));

    bitmap.SetScale(0);
    EXPECT_FALSE(m_stage.HitTestGlobalPoint({100, 100}, kHitAnyPixel));
}

TEST_F(BitmapTest, ContainersMergeBoundsAndTouchingBitmapsCollide)
{
    auto& left = Build<Bitmap>("{ image = 'flag', center = {}, transformMatrix = { x = 10, y = 10 } }");
    auto& right = Build<Bitmap>("{ image = 'flag', center = {}, transformMatrix = { x = 40, y = 15 } }");
    Build<Bitmap>("{ image = 'missing' }");
    right.SetVisible(false);
    EXPECT_EQ(m_stage.GetGlobalBounds(), (TRect{10, 10, 70, 25}));
    EXPECT_EQ(m_stage.GetVisibleBounds(TDrawInfo()), (TRect{10, 10, 40, 20}));

    EXPECT_TRUE(left.HitTestObject(right));
    right.SetPosition(41, 15);
    EXPECT_FALSE(left.HitTestObject(right));
}

TEST_F(BitmapTest, InheritsTintAndBlendMode)
{
    TF50::Test::WritePng("white.png", 8, 8, kWhite);
    auto& parent = Build<DisplayObjectContainer>("{ tint = { 0, 1, 1, 1 }, blendMode = 2 }");
    Build<Bitmap>("{ image = 'white', tint = { 1, 1, 0, 1 } }", &parent);
    DrawStage({0, 0, 1, 1});
    EXPECT_EQ(Pixel(1, 1), TColor32(0, 255, 255));
}

TEST_F(BitmapTest, AnimatesOnItsClockWithEachFrameInItsPlace)
{
    auto& bitmap =
        Build<Bitmap>("{ image = 'blink', center = { x = 1 }, transformMatrix = { x = 51, y = 50 } }");
    const auto clock = TClock::Create();
    bitmap.SetClock(clock);
    m_stage.PlayAnimation("", 1);
    AdvanceTime(500);
    ExpectShown(bitmap, {54, 52, 64, 62}, kRed);

    clock->Resume();
    AdvanceTime(60);
    ExpectShown(bitmap, {60, 60, 70, 70}, kGreen);
    EXPECT_TRUE(bitmap.IsAnimationPlaying());

    bitmap.StopAnimation();
    bitmap.GetDrawInfo().Set(DrawFlag::FromOrigin, false);
    bitmap.SetAnimationFrame(0);
    EXPECT_FALSE(bitmap.IsAnimationPlaying());
    ExpectShown(bitmap, {45, 42, 55, 52}, kRed);

    bitmap.SetAnimationFrame(-1);
    EXPECT_EQ(bitmap.GetGlobalBounds(), TRect());
    EXPECT_FALSE(bitmap.HitTestGlobalPoint({50, 45}, kHitAnyPixel));
}

TEST_F(BitmapTest, AScriptDrivesAnAnimatedSpriteThatWasNeverStarted)
{
    const auto sprite = ZktAnimSprite::Create();
    sprite->SetTexture(TAnimatedTexture::Get("blink"));
    sprite->RegisterScriptFunctions(*GetWindowScript());
    sprite->Stop();
    RunLua("fadeout(4) setCurrentFrame(2) setCurrentFrame(99)");
    EXPECT_EQ(sprite->GetCurrentFrame(), 1);
    EXPECT_FLOAT_EQ(sprite->GetAlpha(), 0.5f);

    RunLua("setAlpha(0) fadein(0) setCurrentFrame(1)");
    EXPECT_FLOAT_EQ(sprite->GetAlpha(), 1);
    EXPECT_EQ(Evaluate("random(5, 6) .. random(7, 7) .. random(8, 2)"), "578");
}

} // namespace
} // namespace ZKT::Core
