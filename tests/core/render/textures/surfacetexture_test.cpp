#include "core/foundation/files/file.h"
#include "core/render/images/jpegcodec.h"
#include "core/render/textures/proxytexture.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/textures/texturelock.h"
#include "tests/core/render/textures/texturefixture.h"

#include <climits>

namespace TF50::Test {
namespace {

using SurfaceTexture = TextureFixture;
using ProxyTexture = TextureFixture;

TEST_F(SurfaceTexture, IsFoundByNameWithOrWithoutExtension)
{
    WritePng("scenes/door.png", 6, 4, Coordinates);
    WriteFileText("readme.txt", "text");

    const auto texture = TTexture::Get("scenes/door");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 6);
    EXPECT_EQ(PixelOf(*texture, 5, 3), Coordinates(5, 3));
    EXPECT_EQ(TTexture::Get("scenes/door"), texture);
    EXPECT_TRUE(AssetCast<TTexture>(m_assets.LoadAsset("scenes/door.png")));
    EXPECT_FALSE(TTexture::Get("scenes/window"));
    EXPECT_FALSE(TTexture::Get("readme.txt"));

    const auto own = TTexture::Get("scenes/door?noqueue");
    EXPECT_NE(TTexture::Get("scenes/door?noqueue"), own);
    EXPECT_EQ(own->GetLoadState(), LoadState::NotLoaded);
    EXPECT_EQ(own->GetHeight(), 4);
}

TEST_F(SurfaceTexture, TakesItsAlphaFromFileMaskOrOption)
{
    JpegSave("room.jpg", 1.0f, MakeImage(4, 4, Coordinates).View());
    JpegSave("plain.jpg", 1.0f, MakeImage(4, 4, Coordinates).View());
    WritePng("room.mask.png", 4, 4, TColor32(10, 0, 0));
    WritePng("glass.png", 4, 4, TColor32(0, 0, 0, 20));
    WritePng("cut.png", 4, 4, TColor32(30, 0, 0));

    const struct {
        const char* name;
        bool hasAlpha;
        int alpha;
    } cases[] = {
        {"plain", false, 255},       {"plain?alpha", true, 255},
        {"room", true, 10},          {"room.jpg?noalpha", false, 255},
        {"glass", true, 20},         {"glass?noalpha", false, 255},
        {"room?mask=cut", true, 30}, {"glass.png?mask=cut.png,mipmap", true, 30},
    };
    for (const auto& [name, hasAlpha, alpha] : cases) {
        const auto texture = TTexture::Get(name);
        EXPECT_EQ(texture->HasAlpha(), hasAlpha) << name;
        EXPECT_EQ(texture->GetPixelAlpha(3, 3), alpha) << name;
        EXPECT_EQ(texture->GetPixelAlpha(4, 3), 0) << name;
    }

    const auto masked = TTexture::GetMasked("plain", "cut");
    EXPECT_EQ(masked->GetPixelAlpha(0, 0), 30);
    EXPECT_EQ(TTexture::GetMasked("plain", "cut"), masked);
    EXPECT_FALSE(TTexture::GetMasked("plain", "missing"));
}

TEST_F(SurfaceTexture, MergesAMaskOfAnotherSizeWhereBothHavePixels)
{
    WritePng("wide.png", 4, 2, Coordinates);
    WritePng("tall.png", 2, 4, [](int x, int y) { return Coordinates(10 * y + x, 0); });
    const auto texture = TTexture::GetMasked("wide", "tall");
    EXPECT_EQ(texture->GetPixelAlpha(1, 1), 11);
    EXPECT_EQ(texture->GetPixelAlpha(2, 1), 255);
    EXPECT_TRUE(Logged("don't have identical dimensions! [wide][tall]"));
}

TEST_F(SurfaceTexture, ThatCannotLoadMeasuresNothingAndIsNotTriedAgain)
{
    WriteFileText("broken.png", "no image");
    WriteFileText("phone.pvr", "no image");
    WritePng("huge.png", 2049, 1, Coordinates);
    WritePng("good.png", 1, 1, Coordinates);
    for (const char* name : {"broken", "phone", "huge", "good?mask=missing"}) {
        EXPECT_FALSE(TSurfaceTexture::CreateFromFile(name, true)) << name;
        EXPECT_TRUE(Logged(name)) << name;
    }

    const auto texture = TTexture::Get("broken");
    EXPECT_EQ(texture->GetWidth(), 0);
    EXPECT_FALSE(texture->LockRead());
    WritePng("broken.png", 1, 1, Coordinates);
    EXPECT_EQ(texture->GetWidth(), 0);
}

TEST_F(SurfaceTexture, TooLargeToDrawLoadsAsASlowOne)
{
    WritePng("huge.png", 4096, 2, Coordinates);
    EXPECT_EQ(TTexture::Get("huge?simple")->GetWidth(), 4096);
    SetSetting("autoslow", "1");
    EXPECT_TRUE(TTexture::Get("huge")->IsSlow());
}

TEST_F(SurfaceTexture, LocksOnceAtATimeAndStaysOpaqueWithoutAlpha)
{
    const auto texture = TTexture::Create(2, 2, false);
    {
        const TTextureLock pixels(*texture, LockMode::ReadWrite);
        ASSERT_TRUE(pixels);
        pixels->At(1, 1) = TColor32(1, 2, 3, 4);
        EXPECT_FALSE(texture->LockRead());
        EXPECT_TRUE(texture->IsLocked());
    }
    EXPECT_EQ(PixelOf(*texture, 1, 1), TColor32(1, 2, 3, 255));
    texture->Clear();
    EXPECT_EQ(PixelOf(*texture, 1, 1), TColor32(0, 0, 0, 255));
    EXPECT_FALSE(TTexture::Create(0, 2, true));
}

TEST_F(SurfaceTexture, CopiesWhatLiesInsideBothTextures)
{
    const struct {
        TPoint to;
        std::optional<TRect> source;
        TRect changed;
        TPoint firstCopied;
    } cases[] = {
        {{2, 3}, TRect{4, 5, 6, 8}, {2, 3, 4, 6}, {4, 5}},
        {{-10, -15}, std::nullopt, {0, 0, 8, 5}, {10, 15}},
        {{6, 1}, TRect{-5, 18, 30, 30}, {6, 1, 8, 3}, {0, 18}},
        {{-20, 0}, std::nullopt, {}, {}},
        {{INT_MAX, INT_MIN}, std::nullopt, {}, {}},
    };
    const auto source = MakeTexture(20, 20, Coordinates);
    for (const auto& [to, rect, changed, firstCopied] : cases) {
        const auto target = TTexture::Create(8, 8, true);
        source->CopyTo(to.x, to.y, rect, target);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const TPoint from = firstCopied + TPoint{x, y} - changed.TopLeft();
                const TColor32 expected = changed.Contains({x, y}) ? Coordinates(from.x, from.y) : TColor32();
                ASSERT_EQ(PixelOf(*target, x, y), expected) << to.x << ": " << x << ", " << y;
            }
        }
    }

    source->CopyTo(1, 1, std::nullopt, source);
    EXPECT_EQ(PixelOf(*source, 9, 9), Coordinates(8, 8));
}

TEST_F(SurfaceTexture, SavesInTheFormatThatTheNameContains)
{
    const auto texture = MakeTexture(8, 8, Coordinates);
    ASSERT_TRUE(texture->Save("shot.png"));
    EXPECT_EQ(PixelOf(*TTexture::Get("shot.png"), 7, 2), Coordinates(7, 2));
    ASSERT_TRUE(texture->Save("shot.jpg.png"));
    EXPECT_TRUE(JpegLoad("shot.jpg.png"));
    EXPECT_FALSE(texture->Save("shot.bmp"));
    EXPECT_TRUE(Logged("only supports .jpg and .png files"));
}

TEST_F(SurfaceTexture, PlacesAndMirrorsItsQuad)
{
    using enum DrawFlag;
    const struct {
        DrawFlag flags;
        TVec2 first;
        TVec2 third;
        TVec2 lastCoordinate;
    } cases[] = {
        {None, {-32, -16}, {32, 16}, {1, 1}},
        {SourceRect, {-8, -4}, {8, 4}, {0.25f, 0.25f}},
        {SourceRect | SourceRotated, {4, -8}, {-4, 8}, {0.25f, 0.25f}},
        {FromOrigin | FlipHorizontal, {1, -2}, {-63, 30}, {1, 1}},
        {FromOrigin | FlipHorizontal | MirrorInQuad, {63, -2}, {-1, 30}, {1, 1}},
        {FromOrigin | FlipVertical | MirrorInQuad, {-1, 30}, {63, -2}, {1, 1}},
    };
    const auto texture = TTexture::Create(64, 32, true);
    for (const auto& [flags, first, third, lastCoordinate] : cases) {
        TDrawInfo info({}, 1.0f, 1.0f, flags);
        info.origin = {1, 2};
        info.sourceRect = {0, 0, 16, 8};
        const TextureQuad quad = texture->GetQuadCorners(info);
        SCOPED_TRACE(static_cast<int>(flags));
        EXPECT_EQ(quad.corners[0], first);
        EXPECT_EQ(quad.corners[2], third);
        EXPECT_EQ(quad.coordinates[1], lastCoordinate);
    }
}

TEST_F(ProxyTexture, MeasuresUprightAndAnswersToItsShortNames)
{
    const auto page = TTexture::Create(256, 256, true);
    const auto proxy = TProxyTexture::Create("piece.png?norotate", page, {0, 0, 20, 40}, true);
    EXPECT_EQ(proxy->GetWidth(), 40);
    EXPECT_EQ(proxy->GetHeight(), 20);
    EXPECT_EQ(proxy->GetSourceRect()->du, 0.078125f);
    EXPECT_EQ(proxy->GetSourceRect()->dv, 0.15625f);
    EXPECT_TRUE(proxy->IsNoRotate());
    EXPECT_EQ(TTexture::Get("piece"), proxy);
    EXPECT_EQ(AsSurfaceTexture(proxy), page);
    EXPECT_FALSE(TProxyTexture::Create("nested", proxy, {0, 0, 1, 1}, false));
}

} // namespace
} // namespace TF50::Test
