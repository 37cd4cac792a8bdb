#include "framework/media/texturemanager.h"

#include "core/render/textures/texture.h"
#include "framework/media/glowmanager.h"
#include "framework/media/leveltable.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

namespace ZKT::Core::Texture {
namespace {

using TextureManagerTest = TF50::Test::EngineTest;
using TF50::Test::MakeTexture;
using TF50::Test::PixelOf;

TEST_F(TextureManagerTest, AGlowIsTheBlurredAlphaShapedByItsSpread)
{
    const auto dot = MakeTexture(3, 1, [](int x, int) { return x == 0 ? TColor32(9, 9, 9) : TColor32(); });
    const std::pair<float, uint8_t> cases[] = {{1, 28}, {0.5f, 14}, {10, 255}, {99, 255}};
    for (const auto& [spread, alpha] : cases) {
        const auto glow = TextureManager::MakeGlow(dot, {}, 1, {0, 1, 0, 0.2f}, spread, 1);
        ASSERT_EQ(glow->GetWidth(), 5);
        ASSERT_EQ(glow->GetHeight(), 3);
        EXPECT_EQ(PixelOf(*glow, 0, 0), TColor32(0, 255, 0, alpha)) << spread;
        EXPECT_EQ(PixelOf(*glow, 2, 2), TColor32(0, 255, 0, alpha)) << spread;
        EXPECT_EQ(PixelOf(*glow, 3, 1), TColor32(0, 255, 0, 0)) << spread;
    }
}

TEST_F(TextureManagerTest, CopiesAChannelWithinOneTextureAndClipsAtItsEdges)
{
    const auto ramp =
        MakeTexture(3, 1, [](int x, int) { return TColor32(0, 7, 0, static_cast<uint8_t>(10 + x)); });
    TextureManager::CopyChannel(ramp, ramp, Channel::Alpha, Channel::Red, {}, {-1, 0});
    TextureManager::CopyChannel(ramp, ramp, Channel::Alpha, Channel::Red, {}, {50, 50});
    EXPECT_EQ(PixelOf(*ramp, 0, 0), TColor32(11, 7, 0, 10));
    EXPECT_EQ(PixelOf(*ramp, 2, 0), TColor32(0, 7, 0, 12));
}

TEST_F(TextureManagerTest, KeepsGlowsUntilTheDisplayChanges)
{
    const auto image = MakeTexture(10, 10, TColor32(9, 9, 9));
    GlowManager glows;
    const auto glow = glows.GetGlow(image, 3, {}, 6.001f, 2);
    EXPECT_EQ(glow->GetWidth(), 22);
    EXPECT_EQ(glows.GetGlow(image, 3, {}, 6.004f, 2), glow);
    EXPECT_NE(glows.GetGlow(image, 3, {0, 0, 0, 1}, 6, 2), glow);
    EXPECT_NE(glows.GetGlow(glow, 3, {}, 6, 2), glow);
    EXPECT_FALSE(glows.GetGlow(nullptr, 3, {}, 6, 2));

    TPlatform::Instance()->SetDisplayMode(640, 480, false);
    Step();
    EXPECT_NE(glows.GetGlow(image, 3, {}, 6, 2), glow);
}

TEST_F(TextureManagerTest, TransformsAndFindsColours)
{
    const auto image = MakeTexture(4, 3, TColor32(10, 20, 200, 100));
    TextureManager::ColorMatrix(image, {0, 1, 0, 0, 5, 1, 0, 0, 0, -50, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0},
                                TRect{1, 1, 3, 2});
    EXPECT_EQ(PixelOf(*image, 1, 1), TColor32(25, 0, 255, 100));
    EXPECT_EQ(TextureManager::GetColorBounds(image, 0xFF, 0x123456FF, true), (TRect{1, 1, 3, 2}));
    EXPECT_EQ(TextureManager::GetColorBounds(image, 0xFF000000, 100u << 24, false), std::nullopt);

    TextureManager::ColorTransform(image, {.green = {0.5f, 3}, .blue = {2, 0}, .alpha = {1, -200}});
    EXPECT_EQ(PixelOf(*image, 0, 0), TColor32(10, 13, 255, 0));
}

TEST_F(TextureManagerTest, BlendsInEachMode)
{
    using enum PixelBlend;
    const auto grey = [](uint8_t level, uint8_t alpha = 255) { return TColor32(level, level, level, alpha); };
    const std::pair<PixelBlend, uint8_t> cases[] = {
        {Normal, 200}, {Multiply, 78}, {Screen, 222}, {Lighten, 200}, {Darken, 100},   {Difference, 100},
        {Add, 255},    {Subtract, 0},  {Invert, 155}, {Overlay, 134}, {HardLight, 190}};
    for (const auto& [mode, level] : cases) {
        const auto image = MakeTexture(3, 1, [&](int x, int) { return grey(x == 0 ? 200 : 100); });
        TextureManager::Blend(image, image, TRect{0, 0, 1, 1}, {2, 0}, true, mode);
        EXPECT_EQ(PixelOf(*image, 2, 0), grey(level)) << static_cast<int>(mode);
        EXPECT_EQ(PixelOf(*image, 1, 0), grey(100));
    }
    EXPECT_EQ(BlendPixel(grey(200, 51), grey(100, 51), Normal), grey(155, 91));
    EXPECT_EQ(BlendPixel(grey(200), grey(100, 0), Add), TColor32());
}

TEST(LevelTable, StretchesSqueezesInvertsAndPosterizes)
{
    LevelTable stretched;
    stretched.SetLevels(200, 0.25f, 100, 0, 255);
    LevelTable squeezed;
    squeezed.SetLevels(0, 0.5f, 255, 0, 128);
    LevelTable inverted;
    inverted.SetLevels(0, 0.5f, 255, 255, 0);
    LevelTable twoTone;
    twoTone.Posterize(0);
    EXPECT_EQ((std::vector{stretched[100], stretched[125], stretched[200]}),
              (std::vector<uint8_t>{0, 127, 255}));
    EXPECT_EQ((std::vector{squeezed[1], squeezed[255]}), (std::vector<uint8_t>{1, 128}));
    EXPECT_EQ((std::vector{inverted[0], inverted[1], inverted[128]}), (std::vector<uint8_t>{255, 254, 127}));
    EXPECT_EQ((std::vector{twoTone[127], twoTone[128]}), (std::vector<uint8_t>{0, 255}));
}

} // namespace
} // namespace ZKT::Core::Texture
