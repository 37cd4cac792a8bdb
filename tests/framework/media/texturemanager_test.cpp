#include "framework/media/texturemanager.h"

#include "core/render/textures/texture.h"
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

TEST(LevelTable, StretchesSqueezesAndPosterizes)
{
    LevelTable stretched;
    stretched.SetLevels(200, 0.25f, 100, 0, 255);
    LevelTable squeezed;
    squeezed.SetLevels(0, 0.5f, 255, 0, 128);
    LevelTable twoTone;
    twoTone.Posterize(0);
    EXPECT_EQ((std::vector{stretched[100], stretched[125], stretched[200]}),
              (std::vector<uint8_t>{0, 127, 255}));
    EXPECT_EQ((std::vector{squeezed[1], squeezed[255]}), (std::vector<uint8_t>{1, 128}));
    EXPECT_EQ((std::vector{twoTone[127], twoTone[128]}), (std::vector<uint8_t>{0, 255}));
}

} // namespace
} // namespace ZKT::Core::Texture
