#include "core/render/renderer.h"

#include "core/foundation/settings.h"
#include "core/render/text/textgraphic.h"
#include "core/render/textures/proxytexture.h"
#include "core/render/textures/texturelock.h"
#include "tests/core/render/renderfixture.h"
#include "tests/core/render/text/testfont.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace TF50::Test {
namespace {

TColor32 Pattern(int x, int y)
{
    return {static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 53), static_cast<uint8_t>(x * y * 11)};
}

class Renderer : public RenderFixture {
protected:
    static std::shared_ptr<TTexture> MakeTarget(int width, int height, bool alpha = true)
    {
        return TTexture::Create(width, height, alpha, TextureKind::RenderTarget);
    }

    void DrawInto(const std::shared_ptr<TTexture>& target, const std::function<void()>& draw)
    {
        ASSERT_TRUE(m_renderer.BeginRenderTarget(target));
        Draw2dScope scope;
        draw();
        scope.End();
        m_renderer.EndRenderTarget();
    }

    /// The draw calls that `draw` costs in 2D mode.
    uint64_t CountDrawCalls(const std::function<void()>& draw)
    {
        uint64_t before = 0;
        Draw2d([&] {
            before = m_renderer.GetDrawCallCount();
            draw();
        });
        return m_renderer.GetDrawCallCount() - before;
    }

    T2dEffect& m_effect = *m_renderer.Get2dEffect();
};

TEST_F(Renderer, DrawsExactTexelsInEveryViewport)
{
    const auto texture = MakeTexture(13, 7, Pattern);
    for (const TRect& viewport : {kScreen, TRect{9, 20, 70, 51}, TRect{-3, -2, 200, 300}}) {
        m_renderer.FillRect(kScreen, {0, 0, 0, 1});
        m_renderer.PushViewport(viewport);
        Draw2d([&] { DrawQuad({5, 4, 18, 11}, kWhite, texture); });
        m_renderer.PopViewport();

        const Image screen = Screenshot();
        for (int y = -1; y <= 7; ++y) {
            for (int x = -1; x <= 13; ++x) {
                const bool inside = TRect{0, 0, 13, 7}.Contains({x, y});
                ASSERT_EQ(screen.View().At(viewport.left + 5 + x, viewport.top + 4 + y),
                          inside ? Pattern(x, y) : kBlack)
                    << x << ", " << y << " in the viewport at " << viewport.left;
            }
        }
    }
    EXPECT_FALSE(LogContains("Failure"));
}

TEST_F(Renderer, BlendsInEachMode)
{
    const TColor32 below{100, 100, 100, 100};
    const auto texture = MakeTexture(1, 1, TColor32{255, 51, 0, 204});
    const TColor32 tint{255, 255, 255, 160}; // With the texture's, an alpha of one half.
    const struct {
        BlendMode mode;
        bool colorBlend;
        bool writeAlpha;
        TColor32 expected;
    } cases[] = {
        {BlendMode::Normal, true, true, {178, 75, 50, 114}},
        {BlendMode::Opaque, true, true, {255, 51, 0, 255}},
        {BlendMode::AdditiveAlpha, true, true, {228, 126, 100, 164}},
        {BlendMode::Subtractive, true, true, {0, 80, 100, 0}},
        {BlendMode::Multiplicative, true, true, {100, 20, 0, 50}},
        {BlendMode::Copy, true, true, {255, 51, 0, 204}},
        {BlendMode::Copy, true, false, {255, 51, 0, 100}},
        {BlendMode::AlphaAccumulate, true, true, {178, 75, 50, 228}},
        {BlendMode::AlphaAccumulate, false, true, {100, 100, 100, 228}},
        {BlendMode::AlphaAccumulate, true, false, {178, 75, 50, 100}},
        {static_cast<BlendMode>(7), false, false, below},
    };
    const auto target = MakeTarget(4, 4);
    for (const auto& test : cases) {
        m_renderer.FillRect({0, 0, 4, 4}, below.ToColor(), target);
        DrawInto(target, [&] {
            m_effect.SetBlendMode(test.mode);
            m_effect.SetColorBlend(test.colorBlend);
            m_effect.SetWriteAlpha(test.writeAlpha);
            DrawQuad({0, 0, 4, 4}, tint, texture);
        });
        EXPECT_THAT(PixelOf(*target, 1, 1), IsAbout(test.expected)) << "case " << &test - cases;
    }
    EXPECT_TRUE(LogContains("Unknown blendMode 7"));
}

TEST_F(Renderer, ReportsAModeWithoutMeaningOnceHoweverOftenItIsDrawn)
{
    const auto texture = MakeTexture(1, 1, kWhite);
    for (int frame = 0; frame < 3; ++frame) {
        Draw2d([&] {
            for (const BlendMode mode : {BlendMode::Normal, BlendMode::Inherit, BlendMode::Opaque}) {
                m_effect.SetBlendMode(mode);
                DrawQuad({0, 0, 4, 4}, kWhite, texture);
            }
        });
    }
    const std::string log = LogText();
    size_t count = 0;
    for (size_t at = log.find("Unknown blendMode"); at != std::string::npos;
         at = log.find("Unknown blendMode", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 1u) << log;
    EXPECT_TRUE(LogContains("Unknown blendMode ffffffff"));
}

TEST_F(Renderer, LeavesPixelsAloneUnderTransparentTexelsWhenMultiplying)
{
    const auto texture = MakeTexture(2, 1, [](int x, int) { return TColor32{0, 0, 255, uint8_t(x)}; });
    Draw2d(
        [&] {
            m_effect.SetBlendMode(BlendMode::Multiplicative);
            DrawQuad({0, 0, 2, 1}, kWhite, texture);
        },
        kWhite.ToColor());
    EXPECT_EQ(AreaOf(kBlue), (TRect{1, 0, 2, 1}));
}

TEST_F(Renderer, AddressesTexturesByTheEffectsModes)
{
    const auto texture = MakeTexture(2, 1, [](int x, int) { return x == 0 ? kRed : kGreen; });
    const struct {
        AddressMode mode;
        TColor32 third;
        TColor32 fourth;
    } cases[] = {
        {AddressMode::Clamp, kGreen, kGreen},
        {AddressMode::Wrap, kRed, kGreen},
        {AddressMode::Mirror, kGreen, kRed},
    };
    for (const auto& test : cases) {
        Draw2d([&] {
            m_effect.SetTextureFilter(TextureFilter::Point);
            m_effect.SetAddressModes(test.mode, AddressMode::Clamp);
            DrawQuad({0, 0, 40, 4}, kWhite, texture, 2);
        });
        EXPECT_EQ(Pixel(20, 1), test.third);
        EXPECT_EQ(Pixel(30, 1), test.fourth);
    }
}

TEST_F(Renderer, ClipsToTheTopRectangleAndNeverPopsTheScreen)
{
    Draw2d([&] {
        m_renderer.PushClipRect({10, 20, 30, 40});
        m_renderer.PushClipRect({50, 5, 300, 9});
        DrawQuad(kScreen, kRed);
        m_renderer.PopClipRect();
        DrawQuad(kScreen, kGreen);
        m_renderer.PopClipRect();
        m_renderer.PopClipRect();
        DrawQuad({100, 100, 200, 200}, kBlue);
    });
    EXPECT_EQ(AreaOf(kRed), (TRect{50, 5, 128, 9}));
    EXPECT_EQ(AreaOf(kGreen), (TRect{10, 20, 30, 40}));
    EXPECT_EQ(AreaOf(kBlue), (TRect{100, 100, 128, 128}));
}

TEST_F(Renderer, FillsOnlyInsideTheClipRectangle)
{
    Draw2d([&] {
        m_renderer.PushClipRect({10, 20, 30, 40});
        m_renderer.FillRect(kScreen, kRed.ToColor());
        m_renderer.PopClipRect();
    });
    EXPECT_EQ(AreaOf(kRed), (TRect{10, 20, 30, 40}));
}

TEST_F(Renderer, PlacesTransformedVerticesInTheWholeTarget)
{
    const TTransformedVertex quad[] = {{{19.5f, 29.5f, 0.1f}, 0.5f, kRed},
                                       {{59.5f, 29.5f, 0.1f}, 0.5f, kRed},
                                       {{59.5f, 30.5f, 0.1f}, 0.5f, kRed},
                                       {{19.5f, 30.5f, 0.1f}, 0.5f, kRed}};
    Draw2d([&] {
        m_renderer.PushViewport({10, 10, 50, 50});
        m_renderer.DrawVertices(PrimitiveType::TriangleFan, quad);
        m_renderer.PopViewport();
    });
    EXPECT_EQ(AreaOf(kRed), (TRect{20, 30, 50, 31}));
}

TEST_F(Renderer, DoesNotClipFlatDrawingByDepth)
{
    const T2dVertex quad[] = {{{0, 0, -5}, kRed}, {{8, 0, -5}, kRed}, {{8, 8, 9}, kRed}, {{0, 8, 9}, kRed}};
    Draw2d([&] { m_renderer.DrawVertices(PrimitiveType::TriangleFan, quad); });
    EXPECT_EQ(AreaOf(kRed), (TRect{0, 0, 8, 8}));
}

TEST_F(Renderer, KeepsRenderTargetsUprightAndRestoresTheScreenAfterThem)
{
    m_renderer.PushClipRect({0, 0, 100, 6});
    const auto target = MakeTarget(16, 16);
    DrawInto(target, [&] {
        DrawQuad({0, 0, 16, 4}, kRed);
        DrawQuad({0, 4, 16, 16}, kGreen);
    });
    EXPECT_EQ(PixelOf(*target, 0, 0), kRed);
    EXPECT_EQ(PixelOf(*target, 15, 15), kGreen);

    Draw2d([&] { DrawQuad({40, 0, 56, 16}, kWhite, target); });
    EXPECT_EQ(AreaOf(kRed), (TRect{40, 0, 56, 4}));
    EXPECT_EQ(AreaOf(kGreen), (TRect{40, 4, 56, 6}));
}

TEST_F(Renderer, ReadsWhatHasBeenDrawnIntoATargetWhileItIsOpen)
{
    const auto target = MakeTarget(16, 16);
    DrawInto(target, [&] {
        DrawQuad({0, 0, 16, 16}, kRed);
        EXPECT_EQ(PixelOf(*target, 3, 3), kRed);
        DrawQuad({0, 0, 8, 8}, kGreen);
        EXPECT_EQ(target->GetPixelAlpha(3, 3), 255);
        EXPECT_EQ(PixelOf(*target, 3, 3), kGreen);
        EXPECT_EQ(PixelOf(*target, 12, 12), kRed);
    });
}

TEST_F(Renderer, DrawsWhatWaitsWhereItWasDrawnBeforeATargetOpens)
{
    // 2D mode outlives a frame whose end comes first, and so a draw after the frame still waits in a batch.
    ASSERT_TRUE(m_renderer.BeginDraw());
    ASSERT_TRUE(m_renderer.Begin2d());
    m_renderer.EndDraw();
    DrawQuad({0, 0, 8, 8}, kRed);
    const auto target = MakeTarget(16, 16);
    ASSERT_TRUE(m_renderer.BeginRenderTarget(target));
    m_renderer.EndRenderTarget();
    m_renderer.End2d();
    EXPECT_EQ(PixelOf(*target, 3, 3), TColor32{});
    EXPECT_EQ(Pixel(3, 3), kRed);
}

TEST_F(Renderer, SamplesATargetWithoutAlphaAsOpaque)
{
    const auto target = MakeTarget(4, 4, false);
    m_renderer.FillRect({0, 0, 4, 4}, {1, 0, 0, 0}, target);
    Draw2d([&] { DrawQuad({0, 0, 4, 4}, kWhite, target); });
    EXPECT_EQ(AreaOf(kRed), (TRect{0, 0, 4, 4}));
}

/// What the window shows, row 0 on top, as the last present left it.
Image ReadWindow(int width, int height)
{
    Image window = *Image::Create(width, height, false);
    std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            window.View().At(x, y) = TColor32(rows[static_cast<size_t>(height - 1 - y) * width + x]);
        }
    }
    return window;
}

TEST_F(Renderer, PresentsTheScreenUprightOverTheWindow)
{
    const auto pattern = MakeTexture(kScreenSize, kScreenSize, Pattern);
    Draw2d([&] { DrawQuad(kScreen, kWhite, pattern); });
    m_renderer.Present(kScreenSize, kScreenSize);
    const Image same = ReadWindow(kScreenSize, kScreenSize);
    for (int y = 0; y < kScreenSize; ++y) {
        for (int x = 0; x < kScreenSize; ++x) {
            ASSERT_EQ(same.View().At(x, y), Pattern(x, y)) << x << ", " << y;
        }
    }

    // Squeezed into a smaller window, each block of colour still lies where it was.
    constexpr int kBlock = 32;
    const auto blockColor = [](int x, int y) { return Pattern(x / kBlock * 3, y / kBlock * 5); };
    const auto blocks = MakeTexture(kScreenSize, kScreenSize, blockColor);
    Draw2d([&] { DrawQuad(kScreen, kWhite, blocks); });
    constexpr int kWidth = kScreenSize * 3 / 4;
    constexpr int kHeight = kScreenSize / 2;
    m_renderer.Present(kWidth, kHeight);
    const Image squeezed = ReadWindow(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int sourceX = x * 4 / 3;
            const int sourceY = y * 2;
            const bool nearAnEdge = sourceX % kBlock < 4 || sourceX % kBlock >= kBlock - 4 ||
                                    sourceY % kBlock < 4 || sourceY % kBlock >= kBlock - 4;
            if (!nearAnEdge) {
                ASSERT_EQ(squeezed.View().At(x, y), blockColor(sourceX, sourceY)) << x << ", " << y;
            }
        }
    }
}

void ExpectSamePixels(const Image& actual, const Image& expected, const char* what)
{
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            ASSERT_EQ(actual.View().At(x, y), expected.View().At(x, y)) << what << " at " << x << ", " << y;
        }
    }
}

TEST_F(Renderer, ShowsTheFirstFrameOnTheWindowAsTheScreenHoldsIt)
{
    // The window's first picture is drawn straight over it, and every later one stretched from the screen.
    const auto pattern = MakeTexture(kScreenSize, kScreenSize, Pattern);
    const TColor32 translucentRed{255, 0, 0, 128};
    constexpr TRect kViewport{6, 4, 126, 126};
    m_renderer.PushViewport(kViewport);
    Draw2d([&] {
        DrawQuad(kScreen, kWhite, pattern);
        m_effect.SetBlendMode(BlendMode::Normal);
        DrawQuad({10, 20, 90, 60}, translucentRed);
        m_renderer.PushClipRect({30, 5, 70, 100});
        DrawQuad({0, 0, 50, 128}, kBlue);
        m_renderer.PopClipRect();
        m_renderer.FillRect({100, 3, 120, 9}, kGreen.ToColor());
        // The quad winds clockwise on the screen.
        m_effect.SetCullMode(CullMode::CounterClockwise);
        DrawQuad({5, 100, 25, 120}, kGreen);
        m_effect.SetCullMode(CullMode::Clockwise);
        DrawQuad({40, 100, 60, 120}, kGreen);
    });
    m_renderer.PopViewport();
    const Image screen = Screenshot();
    ASSERT_EQ(screen.View().At(kViewport.left + 10, kViewport.top + 110), kGreen);
    ASSERT_NE(screen.View().At(kViewport.left + 50, kViewport.top + 110), kGreen);

    m_renderer.Present(kScreenSize, kScreenSize);
    ExpectSamePixels(ReadWindow(kScreenSize, kScreenSize), screen, "the first picture");
    m_renderer.RequestPresent();
    m_renderer.Present(kScreenSize, kScreenSize);
    ExpectSamePixels(ReadWindow(kScreenSize, kScreenSize), screen, "the screen presented again");
}

TEST_F(Renderer, ShowsAFirstFrameWhoseTextureChangedAfterItsDrawAsTheScreenHoldsIt)
{
    const auto live = MakeTexture(4, 4, kRed);
    const auto other = MakeTexture(4, 4, kBlue);
    Draw2d([&] {
        DrawQuad({0, 0, kScreenSize / 2, kScreenSize}, kWhite, live);
        // Another texture ends the batch, so that the first quad is drawn before the change.
        DrawQuad({0, 0, 1, 1}, kWhite, other);
        if (const TTextureLock pixels{*live, LockMode::WriteOnly}) {
            for (int y = 0; y < live->GetHeight(); ++y) {
                std::fill_n(&pixels->At(0, y), live->GetWidth(), kGreen);
            }
        }
        DrawQuad({kScreenSize / 2, 0, kScreenSize, kScreenSize}, kWhite, live);
    });
    const Image screen = Screenshot();
    ASSERT_EQ(screen.View().At(1, 1), kRed);
    ASSERT_EQ(screen.View().At(kScreenSize - 1, 1), kGreen);
    m_renderer.Present(kScreenSize, kScreenSize);
    ExpectSamePixels(ReadWindow(kScreenSize, kScreenSize), screen, "the first picture");
}

TEST_F(Renderer, RefusesRenderTargetsInsideAFrameAndPlainTextures)
{
    EXPECT_FALSE(m_renderer.BeginRenderTarget(MakeTexture(4, 4, kRed)));
    EXPECT_FALSE(m_renderer.BeginRenderTarget(nullptr));
    Draw2d([&] {
        EXPECT_FALSE(m_renderer.BeginRenderTarget(MakeTarget(4, 4)));
        m_renderer.EndRenderTarget();
        EXPECT_TRUE(m_renderer.IsDrawing());
    });
}

TEST_F(Renderer, FillsRelativeToTheViewportEvenOutsideAFrame)
{
    m_renderer.PushViewport({10, 20, 50, 60});
    m_renderer.FillRect({-5, 5, 100, 10}, kRed.ToColor());
    m_renderer.FillRect({-20, 0, -1, 10}, kRed.ToColor());
    EXPECT_FALSE(m_renderer.IsDrawing());
    EXPECT_EQ(AreaOf(kRed), (TRect{10, 25, 50, 30}));
}

TEST_F(Renderer, ClearsAllOfATargetLargerThanTheScreenWhateverTheLastEffect)
{
    const auto target = MakeTarget(300, 200);
    DrawInto(target, [&] {
        DrawQuad({0, 0, 300, 200}, kRed);
        m_effect.SetCullMode(CullMode::Clockwise);
        m_effect.SetBlendMode(BlendMode::Multiplicative);
        DrawQuad({0, 0, 1, 1}, kRed);
        m_renderer.FillRect({0, 0, 300, 199}, {0, 0, 0, 0});
    });
    EXPECT_EQ(PixelOf(*target, 299, 198), TColor32{});
    EXPECT_EQ(PixelOf(*target, 299, 199), kRed);
}

TEST_F(Renderer, FillsThePixelsOfAnOrdinaryTexture)
{
    const auto texture = MakeTexture(4, 4, kRed);
    m_renderer.FillRect({2, -3, 9, 2}, {0, 0, 1, 0}, texture);
    EXPECT_EQ(PixelOf(*texture, 3, 1), TColor32(0, 0, 255, 0));
    EXPECT_EQ(PixelOf(*texture, 1, 1), kRed);
    EXPECT_EQ(PixelOf(*texture, 3, 2), kRed);
}

TEST_F(Renderer, ShowsEachDrawOfATextureAsItWasWhenDrawnWithinOneBatch)
{
    WriteAsset("block.mvec", MakeBlockFont());
    using Texture = std::shared_ptr<TTexture>;
    const auto paint = [](const Texture& texture) {
        if (const TTextureLock pixels{*texture, LockMode::WriteOnly}) {
            for (int y = 0; y < texture->GetHeight(); ++y) {
                std::fill_n(&pixels->At(0, y), texture->GetWidth(), kGreen);
            }
        }
    };
    const auto write = [](const Texture& texture) {
        const TTextGraphic text{"a", 16, 16, 0, "block.mvec", kBlockFontSize, TColor{1, 1, 1, 1}};
        text.Draw({.target = texture});
    };
    const struct {
        const char* change;
        std::function<void(const Texture&)> apply;
    } cases[] = {
        {"painted", paint},
        {"cleared", [](const Texture& texture) { texture->Clear(); }},
        {"written on", write},
    };
    // Texel (4, 10) lies inside the letter; the two halves of the screen show the texture before and after.
    constexpr TPoint kBefore{4 * 4 + 2, 10 * 8 + 4};
    constexpr TPoint kAfter{kBefore.x + kScreenSize / 2, kBefore.y};
    for (const bool whole : {true, false}) {
        for (const auto& [change, apply] : cases) {
            const auto texture = MakeTexture(16, 16, kRed);
            if (whole) {
                m_renderer.DrawNextFrameWhole();
            }
            Draw2d([&] {
                DrawQuad({0, 0, kScreenSize / 2, kScreenSize}, kWhite, texture);
                apply(texture);
                DrawQuad({kScreenSize / 2, 0, kScreenSize, kScreenSize}, kWhite, texture);
            });
            const Image screen = Screenshot();
            EXPECT_EQ(screen.View().At(kBefore.x, kBefore.y), kRed) << change << (whole ? ", whole" : "");
            EXPECT_NE(screen.View().At(kAfter.x, kAfter.y), kRed) << change << (whole ? ", whole" : "");
        }
    }
}

TEST_F(Renderer, ShowsEachPieceOfAPageAsThePageWasWhenThePieceWasDrawn)
{
    const auto page = MakeTexture(8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    const auto left = TProxyTexture::Create("left", page, {0, 0, 4, 4}, false);
    const auto right = TProxyTexture::Create("right", page, {4, 0, 8, 4}, false);
    Draw2d([&] {
        DrawQuad({0, 0, 4, 4}, kWhite, left);
        m_renderer.FillRect({0, 0, 8, 4}, kGreen.ToColor(), page);
        DrawQuad({10, 0, 14, 4}, kWhite, right);
        // The pieces of one page share a batch.
        if (const TTextureLock pixels{*page, LockMode::WriteOnly}) {
            std::fill_n(&pixels->At(4, 0), 4, kWhite);
        }
        DrawQuad({20, 0, 24, 4}, kWhite, left);
        DrawQuad({30, 0, 34, 4}, kWhite, right);
    });
    const Image screen = Screenshot();
    EXPECT_EQ(screen.View().At(1, 0), kRed);
    EXPECT_EQ(screen.View().At(11, 0), kGreen);
    EXPECT_EQ(screen.View().At(21, 0), kGreen);
    EXPECT_EQ(screen.View().At(31, 0), kWhite);
    EXPECT_EQ(screen.View().At(31, 1), kGreen);
}

TEST_F(Renderer, CapturesTheScreenOnce)
{
    m_renderer.SetCaptureTexture(MakeTexture(4, 4, kRed));
    EXPECT_FALSE(m_renderer.GetCaptureTexture());

    for (const auto kind : {TextureKind::Ordinary, TextureKind::RenderTarget}) {
        const auto capture = TTexture::Create(kScreenSize, kScreenSize, true, kind);
        m_renderer.SetCaptureTexture(capture);
        Draw2d([&] { DrawQuad({0, 0, 8, 8}, kGreen); });
        Draw2d([&] { DrawQuad(kScreen, kBlue); });
        EXPECT_EQ(PixelOf(*capture, 7, 7), kGreen);
        EXPECT_EQ(PixelOf(*capture, 7, 8), kBlack);
    }
}

TEST_F(Renderer, SendsARunOfLikeQuadsAsOneDrawCall)
{
    const auto page = MakeTexture(8, 4, [](int x, int) { return x < 4 ? kRed : kGreen; });
    const auto left = TProxyTexture::Create("left", page, {0, 0, 4, 4}, false);
    const auto right = TProxyTexture::Create("right", page, {4, 0, 8, 4}, false);
    const auto other = MakeTexture(4, 4, kBlue);

    EXPECT_EQ(1u, CountDrawCalls([&] {
                  TDrawInfo glow({20, 20});
                  glow.blendMode = BlendMode::AdditiveAlpha;
                  for (int i = 0; i < 100; ++i) {
                      other->Draw(glow);
                  }
              }));
    EXPECT_EQ(2u, CountDrawCalls([&] {
                  DrawQuad({0, 0, 4, 4}, kWhite, left);
                  DrawQuad({10, 0, 14, 4}, kWhite, right);
                  DrawQuad({20, 0, 24, 4}, kWhite, other);
              }));
    EXPECT_EQ(AreaOf(kRed), (TRect{0, 0, 4, 4}));
    EXPECT_EQ(AreaOf(kGreen), (TRect{10, 0, 14, 4}));
    EXPECT_EQ(AreaOf(kBlue), (TRect{20, 0, 24, 4}));
}

TEST_F(Renderer, LosesNoQuadWhenBatchesAndTheVertexStreamOverflow)
{
    Draw2d([&] {
        m_effect.SetBlendMode(BlendMode::AdditiveAlpha);
        for (const TColor32 color : {kRed, kGreen, kBlue}) {
            for (int i = 0; i < kScreenSize * kScreenSize; ++i) {
                DrawQuad(TRect::FromSize({i % kScreenSize, i / kScreenSize}, 1, 1), color);
            }
        }
    });
    EXPECT_EQ(AreaOf(kWhite), kScreen);
}

TEST_F(Renderer, LogsCallsInTheWrongState)
{
    EXPECT_FALSE(m_renderer.Begin2d());
    m_renderer.End3d();
    DrawQuad(kScreen, kRed);
    Draw2d([&] {
        EXPECT_FALSE(Draw2dScope().Entered());
        EXPECT_FALSE(m_renderer.Begin3d());
        EXPECT_TRUE(m_renderer.IsIn2d());
        m_renderer.SetEffect(nullptr);
        EXPECT_EQ(m_renderer.GetEffect(), m_renderer.Get2dEffect());
    });
    for (const char* line :
         {"ERROR: Calling Begin2d outside of a BeginDraw or BeginRenderTarget block!",
          "End3d called when not in Begin3d state",
          "DrawVertices called when not in Begin2d or Begin3d state",
          "Begin2d called when already in Begin2d state", "Begin3d called when already in Begin2d state"}) {
        EXPECT_TRUE(LogContains(line)) << line;
    }
}

TEST_F(Renderer, ShowsStatisticsWhileTheOverlayIsOn)
{
    m_renderer.SetScreenSize(400, 100);
    SetSetting("cheatmode", "1");
    m_renderer.ToggleDebugOverlay();
    const auto panelPixels = [&](TColor32 color) {
        Draw2d([] {}, kBlue.ToColor());
        const auto screen = m_renderer.ReadScreen();
        return std::ranges::count(screen, color.value);
    };
    EXPECT_GT(panelPixels(kBlack), 320 * 64 / 2);
    EXPECT_LT(panelPixels(kBlack), 320 * 64 - 1000) << "the text covers some of the panel";
    SaveScreenshot("statistics-overlay");
    m_renderer.ToggleDebugOverlay();
    EXPECT_EQ(panelPixels(kBlue), 400 * 100);
}

} // namespace
} // namespace TF50::Test
