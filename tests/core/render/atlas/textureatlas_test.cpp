#include "core/foundation/assets/loader.h"
#include "core/foundation/files/file.h"
#include "core/render/atlas/textureatlas.h"
#include "core/render/textures/animatedtexture.h"
#include "core/render/textures/proxytexture.h"
#include "core/render/textures/surfacetexture.h"
#include "tests/core/render/textures/texturefixture.h"

namespace TF50::Test {
namespace {

class TextureAtlas : public TextureFixture {
protected:
    std::shared_ptr<TTextureAtlas> Build(const std::vector<TString>& files)
    {
        auto atlas = AssetCast<TTextureAtlas>(m_assets.CreateAtlas("", files));
        m_assets.GetLoader().WaitUntilIdle();
        return atlas;
    }

    /// An alpha that no neighbouring pixel shares.
    static TColor32 Pattern(int x, int y) { return {0, 0, 0, static_cast<uint8_t>(1 + x + 41 * y)}; }

    static void ExpectPattern(TTexture& texture, const TRect& part)
    {
        ASSERT_EQ(texture.GetWidth(), part.Width());
        ASSERT_EQ(texture.GetHeight(), part.Height());
        for (int y = 0; y < part.Height(); ++y) {
            for (int x = 0; x < part.Width(); ++x) {
                ASSERT_EQ(texture.GetPixelAlpha(x, y), Pattern(part.left + x, part.top + y).GetAlpha());
            }
        }
    }
};

TEST_F(TextureAtlas, PutsProxiesInPlaceOfItsImages)
{
    WritePng("tall.png", 10, 40, Pattern);
    WritePng("upright.png", 12, 33, Pattern);
    const auto atlas = Build({"tall.png", "upright?norotate", "missing"});
    ASSERT_EQ(atlas->GetPages().size(), 1u);
    EXPECT_EQ(atlas->GetLoadProgress(), 1.0f);

    const auto tall = TTexture::Get("tall");
    const auto upright = TTexture::Get("upright");
    EXPECT_EQ(AsSurfaceTexture(tall), atlas->GetPages().front());
    EXPECT_EQ(AsSurfaceTexture(upright), atlas->GetPages().front());
    EXPECT_TRUE(tall->IsRotated());
    EXPECT_FALSE(upright->IsRotated());
    ExpectPattern(*tall, {0, 0, 10, 40});
    ExpectPattern(*upright, {0, 0, 12, 33});
}

TEST_F(TextureAtlas, SuppliesTheFramesOfAnAnimationAndPacksEqualOnesOnce)
{
    WritePng("sheet.png", 40, 6, Pattern);
    WriteFileText("walk.xml", R"(
        <sequence><img name="sheet"/><framelist>
          <frame x="3" y="1" w="9" h="5"/><frame x="20" w="4" h="6"/><frame x="3" y="1" w="9" h="5"/>
          <frame x="38" w="9" h="9"/>
        </framelist></sequence>)");
    const auto atlas = Build({"walk"});
    EXPECT_TRUE(Logged("Bad TTextureInfo [walk[3]] sourceRect[38,0][47,9]"));
    EXPECT_EQ(TTexture::Find("walk[0]")->GetSourceRect()->u, TTexture::Find("walk[2]")->GetSourceRect()->u);
    EXPECT_EQ(TTexture::Find("walk[0]")->GetSourceRect()->v, TTexture::Find("walk[2]")->GetSourceRect()->v);

    const auto walk = TAnimatedTexture::Get("walk", true);
    EXPECT_FALSE(walk->GetSheet());
    for (int frame = 0; frame < 3; ++frame) {
        walk->SetFrame(frame);
        EXPECT_EQ(AsSurfaceTexture(walk->GetCurrentFrameTexture()), atlas->GetPages().front());
        ExpectPattern(*walk, walk->GetFrameRect(frame));
    }
}

TEST_F(TextureAtlas, OpensMorePagesAndLeavesOutWhatNoPageHolds)
{
    WritePng("a.png", 1100, 1100, TColor32());
    WritePng("b.png", 1100, 1100, TColor32());
    WritePng("banner.png", 3000, 10, TColor32());
    WriteFileText("broken.png", "no image");
    const auto atlas = Build({"a", "b", "banner", "broken"});
    EXPECT_EQ(atlas->GetPages().size(), 2u);
    EXPECT_NE(AsSurfaceTexture(TTexture::Find("a")), AsSurfaceTexture(TTexture::Find("b")));
    EXPECT_FALSE(TTexture::Find("banner"));
    EXPECT_TRUE(Logged("too large for a texture atlas"));
    EXPECT_EQ(TTexture::Find("broken")->GetWidth(), 0);
}

TEST_F(TextureAtlas, LeavesAnImageInTheAtlasThatHasItAlready)
{
    WritePng("shared.png", 5, 5, Pattern);
    const auto first = Build({"shared"});
    const auto second = Build({"shared"});
    EXPECT_TRUE(second->GetPages().empty());
    ExpectPattern(*TTexture::Get("shared"), {0, 0, 5, 5});
}

TEST_F(TextureAtlas, BuildsOnceAndGivesUpWhenTheLoaderStops)
{
    WritePng("a.png", 5, 5, Pattern);
    WritePng("b.png", 5, 5, Pattern);
    const auto built = Build({"a"});
    built->StartLoad(true);
    EXPECT_EQ(built->GetPages().size(), 1u);

    m_assets.GetLoader().Stop();
    const auto atlas = TTextureAtlas::Create("late");
    atlas->AddImage("b");
    atlas->StartLoad(true);
    EXPECT_EQ(atlas->GetLoadState(), LoadState::Failed);
    EXPECT_TRUE(Logged("Aborting the build!"));
}

} // namespace
} // namespace TF50::Test
