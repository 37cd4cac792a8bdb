#include "core/foundation/settings.h"
#include "core/render/atlas/textureatlas.h"
#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"
#include "core/render/textures/animatedtexture.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/textures/texturelock.h"
#include "tests/core/render/textures/texturefixture.h"
#include "tests/support/engineharness.h"

namespace TF50::Test {
namespace {

constexpr TColor32 kBlack(0, 0, 0);
constexpr TColor32 kRed(255, 0, 0);
constexpr TColor32 kGreen(0, 255, 0);

TDrawInfo At(TPoint topLeft, DrawFlag flags = DrawFlag::None)
{
    return TDrawInfo(ToVec2(topLeft), 1.0f, 1.0f, flags | DrawFlag::FromOrigin);
}

class TextureDrawing : public EngineTest {
protected:
    TextureDrawing() : EngineTest({.screen = PixelSize{256, 192}}) {}

    /// The screen shows the function's pixels in `area`, counted from its top left, and black elsewhere.
    testing::AssertionResult Shows(const TRect& area, const PixelFunction& pixelAt) const
    {
        const Image screen = Screenshot();
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const TColor32 expected =
                    area.Contains({x, y}) ? pixelAt(x - area.left, y - area.top) : kBlack;
                if (const TColor32 found = screen.View().At(x, y); found != expected) {
                    return testing::AssertionFailure() << TString::Format("%08x at %d, %d is not %08x",
                                                                          found.value, x, y, expected.value);
                }
            }
        }
        return testing::AssertionSuccess();
    }

    bool ShowsNothing() const { return Shows({}, Coordinates); }
};

TEST_F(TextureDrawing, ShowsExactTexelsAndLaterChanges)
{
    WritePng("odd.png", 37, 21, Coordinates);
    const auto texture = TTexture::Get("odd");
    Draw2d([&] { texture->Draw(At({5, 9})); });
    EXPECT_TRUE(Shows({5, 9, 42, 30}, Coordinates));

    MakeTexture(2, 2, kRed)->CopyTo(3, 4, std::nullopt, texture);
    MakeTexture(2, 2, kGreen)->CopyTo(30, 1, std::nullopt, texture);
    Draw2d([&] { texture->Draw(At({0, 0})); });
    EXPECT_EQ(Pixel(4, 5), kRed);
    EXPECT_EQ(Pixel(30, 1), kGreen);

    TTextureLock(*texture, LockMode::ReadWrite)->At(36, 20) = kRed;
    Draw2d([&] { texture->Draw(At({0, 0})); });
    EXPECT_EQ(Pixel(36, 20), kRed);
}

TEST_F(TextureDrawing, UsesItsOwnBlendModeForOneDrawOnly)
{
    const auto red = MakeTexture(4, 4, kRed);
    Draw2d(
        [&] {
            TDrawInfo additive = At({0, 0});
            additive.blendMode = BlendMode::AdditiveAlpha;
            red->Draw(additive);
            red->Draw(At({10, 0}));

            TRenderer::Instance().Get2dEffect()->SetBlendMode(BlendMode::AdditiveAlpha);
            red->DrawSprite(22, 2);
            SetSetting("fixdrawsprite", "1");
            red->DrawSprite(32, 2);
        },
        kGreen.ToColor());
    EXPECT_EQ(Pixel(1, 1), TColor32(255, 255, 0));
    EXPECT_EQ(Pixel(11, 1), kRed);
    EXPECT_EQ(Pixel(21, 1), TColor32(255, 255, 0));
    EXPECT_EQ(Pixel(31, 1), kRed);
}

TEST_F(TextureDrawing, TurnsASpriteAboutItsPosition)
{
    const auto texture = MakeTexture(8, 4, Coordinates);
    Draw2d([&] { texture->DrawSprite(20, 20, 1.0f, 1.0f, kPi / 2); });
    EXPECT_TRUE(Shows({18, 16, 22, 24}, [](int x, int y) { return Coordinates(y, 3 - x); }));
}

TEST_F(TextureDrawing, SlowAndBrokenTexturesShowNothing)
{
    WritePng("good.png", 8, 8, kRed);
    WriteAsset("broken.png", "no image");
    WriteAsset("lost.xml", R"(<s><img name="missing"/><framelist><frame w="4" h="4"/></framelist></s>)");
    Draw2d([] {
        TTexture::Get("good?slow")->Draw(At({0, 0}));
        TTexture::Get("broken")->Draw(At({0, 0}, DrawFlag::SourceRect));
        TAnimatedTexture::Get("lost")->Draw(At({0, 0}));
    });
    EXPECT_TRUE(ShowsNothing());
}

TEST_F(TextureDrawing, CopiesIntoARenderTargetBesideWhatWasDrawnThere)
{
    const auto target = TTexture::Create(16, 16, true, TextureKind::RenderTarget);
    EXPECT_FALSE(target->Lock(LockMode::ReadWrite));
    TRenderer::Instance().FillRect({0, 0, 16, 16}, kGreen.ToColor(), target);
    const auto red = MakeTexture(2, 2, kRed);
    red->CopyTo(0, 0, std::nullopt, target);
    red->CopyTo(14, 12, std::nullopt, target);
    Draw2d([&] {
        red->CopyTo(8, 8, std::nullopt, target); // Refused while drawing.
        target->Draw(At({0, 0}));
    });
    EXPECT_TRUE(Shows({0, 0, 16, 16}, [](int x, int y) {
        return TRect{0, 0, 2, 2}.Contains({x, y}) || TRect{14, 12, 16, 14}.Contains({x, y}) ? kRed : kGreen;
    }));

    const auto copy = TTexture::Create(16, 16, true);
    target->CopyTo(0, 0, std::nullopt, copy);
    EXPECT_EQ(PixelOf(*copy, 8, 8), kGreen);
    target->Clear();
    EXPECT_EQ(PixelOf(*target, 15, 13), TColor32());
}

TEST_F(TextureDrawing, AnAtlasShowsATurnedPieceUprightAndBatchesItsPieces)
{
    WritePng("tall.png", 20, 60, Coordinates);
    WritePng("small.png", 6, 6, kRed);
    const auto atlas = TTextureAtlas::Create("atlas");
    atlas->AddImage("tall");
    atlas->AddImage("small");
    atlas->StartLoad(true);
    const auto tall = TTexture::Get("tall");
    ASSERT_TRUE(tall->IsRotated());

    Draw2d([&] { tall->Draw(At({7, 3})); });
    EXPECT_TRUE(Shows({7, 3, 27, 63}, Coordinates));

    Draw2d([&] { tall->Draw(At({0, 0}, DrawFlag::FlipHorizontal | DrawFlag::MirrorInQuad)); });
    EXPECT_TRUE(Shows({0, 0, 20, 60}, [](int x, int y) { return Coordinates(19 - x, y); }));

    TDrawInfo part = At({0, 0}, DrawFlag::SourceRect);
    part.sourceRect = {2, 5, 12, 10};
    Draw2d([&] { tall->Draw(part); });
    EXPECT_TRUE(Shows({0, 0, 10, 5}, [](int x, int y) { return Coordinates(2 + x, 5 + y); }));

    uint64_t callsBefore = 0;
    Draw2d([&] {
        callsBefore = TRenderer::Instance().GetDrawCallCount();
        for (int x = 0; x < 200; x += 40) {
            tall->Draw(At({x, 0}));
            TTexture::Get("small")->Draw(At({x + 25, 0}));
        }
    });
    EXPECT_EQ(TRenderer::Instance().GetDrawCallCount(), callsBefore + 1);
    SaveScreenshot("atlas");
}

TEST_F(TextureDrawing, AnAnimationShowsItsFrameAboutTheRegistrationPoint)
{
    WritePng("sheet.png", 32, 16, Coordinates);
    WriteAsset("walk.xml", R"(
        <s><img name="sheet"/><framelist>
          <frame w="8" h="8"/><frame x="10" y="3" w="12" h="9" regx="4" regy="6"/>
        </framelist></s>)");
    const auto walk = TAnimatedTexture::Get("walk");
    walk->SetFrame(1);
    Draw2d([&] { walk->DrawSprite(50, 50); });
    EXPECT_TRUE(Shows({46, 44, 58, 53}, [](int x, int y) { return Coordinates(10 + x, 3 + y); }));

    walk->SetFrame(TAnimatedTexture::kNoFrame);
    Draw2d([&] { walk->DrawSprite(50, 50); });
    EXPECT_TRUE(ShowsNothing());
}

} // namespace
} // namespace TF50::Test
