#include "core/anim/animatedsprite.h"
#include "core/foundation/settings.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/script.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

#include <array>

namespace TF50::Test {
namespace {

constexpr TColor32 kBlack(0, 0, 0);
constexpr TColor32 kRed(255, 0, 0);
constexpr TColor32 kGreen(0, 255, 0);
constexpr TColor32 kBlue(0, 0, 255);
constexpr std::array kFrameColors = {kRed, kGreen, kBlue};

std::shared_ptr<TSprite> MakeSquare(int z, int size, TColor32 color)
{
    auto sprite = std::make_shared<TSprite>(z);
    sprite->SetImage(MakeTexture(size, size, color));
    return sprite;
}

using Sprite = EngineTest;

TEST_F(Sprite, DrawsAndMeasuresChildrenBelowAndAboveItself)
{
    const auto parent = MakeSquare(0, 40, kGreen);
    parent->AddChild(MakeSquare(2, 20, kBlue));
    parent->AddChild(MakeSquare(-1, 60, kRed));
    const TDrawInfo place({100, 100});

    Draw2d([&] { parent->Draw(place); });
    EXPECT_EQ((std::array{Pixel(75, 100), Pixel(85, 100), Pixel(100, 100)}),
              (std::array{kRed, kGreen, kBlue}));
    Draw2d([&] { parent->Draw(place, 0); });
    EXPECT_EQ((std::array{Pixel(75, 100), Pixel(100, 100)}), (std::array{kBlack, kGreen}));

    parent->SetVisible(false);
    Draw2d([&] { parent->Draw(place); });
    EXPECT_EQ(Pixel(100, 100), kBlack);
    EXPECT_EQ(parent->GetBounds(place), (TRect{70, 70, 130, 130}));
    EXPECT_EQ(parent->GetBounds(place, 0), (TRect{80, 80, 120, 120}));
}

TEST_F(Sprite, IsHitWhereItsPixelsAreOpaqueEnough)
{
    TSprite sprite;
    sprite.SetImage(MakeTexture(20, 20, [](int x, int) { return TColor32(9, 9, 9, x < 10 ? 200 : 0); }));
    const TDrawInfo place({300, 200});
    const struct {
        int x;
        int threshold;
        bool hit;
    } cases[] = {{299, 195, true}, {300, 1, false}, {299, 205, false},
                 {300, 0, true},   {309, -1, true}, {310, -1, false}};
    for (const auto& [x, threshold, hit] : cases) {
        EXPECT_EQ(sprite.HitTest({x, 200}, place, threshold), hit) << x << ", " << threshold;
    }
}

TEST_F(Sprite, KeepsTrackOfParentsAndOfHowManyLive)
{
    auto first = std::make_shared<TSprite>();
    auto second = std::make_shared<TSprite>();
    const auto child = std::make_shared<TSprite>();
    first->AddChild(child);
    second->AddChild(child);
    EXPECT_FALSE(first->RemoveChild(child));
    EXPECT_EQ(child->GetParent(), second.get());
    second.reset();
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(GetSetting("current_sprite_count"), "2");
}

class AnimatedSprite : public EngineTest {
protected:
    /// Three frames of 64 x 64 pixels: a red, a green and a blue disc. The last is drawn at twice the size.
    AnimatedSprite()
    {
        WritePng("discs.png", 192, 64, [](int x, int y) {
            const bool inside = ToVec2({x % 64 - 32, y - 32}).Length() < 30.0f;
            return inside ? kFrameColors[static_cast<size_t>(x / 64)] : TColor32();
        });
        const char* description = R"lua(<sequence><img name="discs.png"/>
            <framelist>
                <frame x="0" w="64" h="64" regx="32" regy="32"/>
                <frame x="64" w="64" h="64"/>
                <frame x="128" w="64" h="64" xform="2 0 0 2 0 0"/>
            </framelist>
            <timeline frametime="100"><keyframe frame="1"/><keyframe frame="2"/><keyframe frame="3"/></timeline>
            <timeline name="leave"><keyframe switchtotimeline="other&lt;green&gt;"/></timeline>
            <timeline name="green"><keyframe frame="2" time="500"/></timeline>
            <timeline name="drop"><keyframe lua="Drop()"/><keyframe frame="2" time="500"/></timeline>
        </sequence>)lua";
        WriteAsset("discs.xml", description);
        WriteAsset("other.xml", description);
    }

    static std::shared_ptr<TAnimatedSprite> MakeSprite(TVec2 position, int z = 0)
    {
        auto sprite = TAnimatedSprite::Create(z);
        sprite->SetImage(TAnimatedTexture::Get("discs"));
        sprite->GetDrawInfo() = TDrawInfo(position);
        return sprite;
    }
};

TEST_F(AnimatedSprite, SpritesOfOneTextureEachPlayTheirOwnFrame)
{
    const auto parent = MakeSprite({100, 100});
    for (const float offset : {130.0f, 260.0f}) {
        parent->AddChild(MakeSprite({offset, 0}, -1));
    }
    for (const auto& child : parent->GetChildren()) {
        Draw2d([&] { parent->Draw(); });
        AdvanceTime(100);
        KindCast<TAnimatedSprite>(child)->PlayAnimation("main");
    }
    AdvanceTime(100);
    Draw2d([&] { parent->Draw(); });
    SaveScreenshot("animated_sprites");
    EXPECT_EQ((std::array{Pixel(100, 100), Pixel(230, 100), Pixel(360, 100)}),
              (std::array{kRed, kBlue, kGreen}));
    EXPECT_TRUE(parent->IsAnimating());
    EXPECT_FALSE(parent->IsAnimating(0));

    AdvanceTime(200);
    Draw2d([&] { parent->Draw(); });
    EXPECT_FALSE(parent->IsAnimating());
    EXPECT_EQ(Pixel(360, 100), kBlue);
}

TEST_F(AnimatedSprite, IsMeasuredAndHitAsItsOwnFrameIsDrawn)
{
    const auto large = MakeSprite({100, 100});
    const auto small = MakeSprite({100, 100});
    large->SetFrame(2);
    EXPECT_EQ(small->GetBounds(), (TRect{68, 68, 132, 132}));
    EXPECT_EQ(large->GetBounds(), (TRect{36, 36, 164, 164}));
    EXPECT_FALSE(small->HitTest({70, 70}, {}, 128));
    EXPECT_TRUE(large->HitTest({70, 70}, {}, 128));
}

TEST_F(AnimatedSprite, FollowsASwitchToAnotherFile)
{
    const auto sprite = MakeSprite({100, 100});
    sprite->PlayAnimation("leave");
    // The new timeline's frame shows at once, not the first of the new sheet.
    Draw2d([&] { sprite->Draw(); });
    EXPECT_EQ(sprite->GetImage()->GetName(), "other");
    EXPECT_EQ(Pixel(100, 100), kGreen);

    sprite->PlayAnimation("no such timeline");
    EXPECT_FALSE(sprite->IsAnimating());
    EXPECT_EQ(sprite->GetFrame(), 1);
}

TEST_F(AnimatedSprite, MayBeDroppedByItsOwnKeyFrame)
{
    auto sprite = MakeSprite({100, 100});
    GetWindowScript()->Bind("Drop", [&sprite] {
        sprite->Stop();
        sprite.reset();
    });
    sprite->PlayAnimation("drop");
    Draw2d([&] { sprite->Draw(); });
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(GetSetting("current_sprite_count"), "0");
}

} // namespace
} // namespace TF50::Test
