#include "core/render/effects/inkingeffect.h"
#include "core/render/effects/toonshadingeffect.h"
#include "tests/core/render/renderfixture.h"

#include <cmath>

namespace TF50::Test {
namespace {

struct Mesh {
    std::vector<TLitVertex> vertices;
    std::vector<uint16_t> indices;
};

/// A ball of radius 1 around the origin, its outside wound clockwise.
Mesh MakeBall()
{
    constexpr int kSteps = 48;
    Mesh mesh;
    for (int row = 0; row <= kSteps; ++row) {
        for (int column = 0; column <= kSteps; ++column) {
            const float down = kPi * row / kSteps;
            const float around = 2 * kPi * column / kSteps;
            const TVec3 point{std::sin(down) * std::cos(around), std::cos(down),
                              std::sin(down) * std::sin(around)};
            mesh.vertices.push_back({point, point, {}});
            if (row < kSteps && column < kSteps) {
                for (const int step : {0, 1, kSteps + 2, 0, kSteps + 2, kSteps + 1}) {
                    mesh.indices.push_back(static_cast<uint16_t>(row * (kSteps + 1) + column + step));
                }
            }
        }
    }
    return mesh;
}

TMat4 Translation(const TVec3& by)
{
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {by.x, by.y, by.z, 1}}};
}

/// A far camera looks along z at a ball, which fills the circle of 32 pixels around the screen's middle.
class Effect3d : public RenderFixture {
protected:
    static constexpr int kMiddle = kScreenSize / 2;
    static constexpr float kCameraDistance = 100;

    Effect3d() { m_lit->SetMaterial({.diffuse = {1, 1, 1, 1}, .ambient = {1, 1, 1, 1}}); }

    void Draw3d(const std::function<void()>& draw)
    {
        m_renderer.FillRect(kScreen, kBlue.ToColor());
        ASSERT_TRUE(m_renderer.BeginDraw());
        m_renderer.ClearDepth(1);
        ASSERT_TRUE(m_renderer.Begin3d());
        m_renderer.SetViewMatrix(Translation({0, 0, kCameraDistance}));
        m_renderer.SetProjectionMatrix(
            TMat4::Ortho(-2, 2, -2, 2, kCameraDistance - 10, kCameraDistance + 10));
        draw();
        m_renderer.End3d();
        m_renderer.EndDraw();
    }

    void DrawBall(const std::shared_ptr<TEffect>& effect)
    {
        m_renderer.SetEffect(effect);
        m_renderer.DrawIndexedVertices(PrimitiveType::TriangleList, m_ball.vertices, m_ball.indices);
    }

    void ShowBall(const std::shared_ptr<TEffect>& effect)
    {
        Draw3d([&] { DrawBall(effect); });
    }

    static std::shared_ptr<T3dEffect> Glowing(TColor32 color)
    {
        auto effect = std::make_shared<T3dEffect>();
        effect->SetMaterial({.diffuse = {0, 0, 0, 1}, .emissive = color.ToColor()});
        return effect;
    }

    TColor32 Across(int offset) const { return Pixel(kMiddle + offset, kMiddle); }

    const Mesh m_ball = MakeBall();
    const std::shared_ptr<T3dEffect> m_lit = std::make_shared<T3dEffect>();
};

TEST_F(Effect3d, LightsAMeshByEachKindOfLight)
{
    const TVec3 inFront{0, 0, -3};
    const struct {
        TLight light;
        uint8_t middle;
        uint8_t halfWayRight;
    } cases[] = {
        {{}, 255, 221},
        {{.direction = {-2, 0, 0}}, 0, 127},
        {{.ambient = {0.2f, 0.2f, 0.2f}, .direction = {0, 0, -1}}, 51, 51},
        {{.type = LightType::Point, .position = inFront, .attenuation1 = 1}, 127, 85},
        {{.type = LightType::Point, .position = inFront, .range = 2.1f, .attenuation0 = 1}, 255, 0},
        {{.type = LightType::Spot, .position = inFront, .attenuation0 = 1, .theta = 0.1f, .phi = 0.2f},
         255,
         0},
        {{.enabled = false}, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        m_lit->SetLight(0, test.light);
        ShowBall(m_lit);
        EXPECT_THAT(Across(0), IsAbout(TColor32(test.middle, test.middle, test.middle)));
        EXPECT_THAT(Across(16), IsAbout(TColor32(test.halfWayRight, test.halfWayRight, test.halfWayRight)));
        EXPECT_EQ(Across(34), kBlue);
    }
}

TEST_F(Effect3d, AddsAmbientLightBeforeTheTextureAndHighlightsAfterIt)
{
    m_lit->SetMaterial(
        {.diffuse = {0, 0, 0, 1}, .ambient = {1, 1, 1, 1}, .specular = {0, 1, 0, 1}, .power = 60});
    m_lit->SetColor({0.4f, 0.4f, 0.4f, 1});
    m_lit->SetLight(0, {.specular = {1, 1, 1, 1}});
    m_lit->SetTexture(MakeTexture(1, 1, kRed));
    ShowBall(m_lit);
    EXPECT_THAT(Across(0), IsAbout(TColor32(102, 255, 0)));
    EXPECT_THAT(Across(24), IsAbout(TColor32(102, 0, 0)));
}

TEST_F(Effect3d, FillsItsFreeSlotsWithTheScenesLights)
{
    m_lit->SetLight(1, {.diffuse = {0.2f, 0, 0}});
    m_lit->SetLight(3, {.diffuse = {0.2f, 0, 0}});
    m_renderer.SetLight(1, {.diffuse = {0, 0.4f, 0}});
    m_renderer.SetLight(2, {.diffuse = {0, 0.4f, 0}});
    m_renderer.SetLight(3, {.diffuse = {0, 0, 1}});
    ShowBall(m_lit);
    EXPECT_THAT(Across(0), IsAbout(TColor32(102, 204, 0)));
}

TEST_F(Effect3d, LeavesNoLightOnForTheNextMeshOfTheScene)
{
    m_lit->SetLight(0, {.diffuse = {1, 0, 0}});
    m_lit->SetLight(1, {.diffuse = {0, 1, 0}});
    m_renderer.SetLight(0, {.diffuse = {0, 0, 1}});
    const auto fewerLights = std::make_shared<T3dEffect>(*m_lit);
    fewerLights->SetLight(0, {.enabled = false});
    fewerLights->SetLight(1, {.enabled = false});
    fewerLights->SetDepthTest(false);
    Draw3d([&] {
        DrawBall(m_lit);
        DrawBall(fewerLights);
    });
    EXPECT_THAT(Across(0), IsAbout(TColor32(0, 0, 255)));
}

TEST_F(Effect3d, CullsByTheWindingOnTheScreen)
{
    // The light shines from behind, so only the far side is bright.
    m_lit->SetLight(0, {.direction = {0, 0, -1}});
    ShowBall(m_lit);
    EXPECT_THAT(Across(0), IsAbout(kBlack));
    m_lit->SetCullMode(CullMode::Clockwise);
    ShowBall(m_lit);
    EXPECT_THAT(Across(0), IsAbout(kWhite));
}

TEST_F(Effect3d, HidesWhatIsBehindUntilTheDepthIsCleared)
{
    for (const bool clear : {false, true}) {
        Draw3d([&] {
            DrawBall(Glowing(kRed));
            if (clear) {
                m_renderer.ClearDepth(1);
            }
            m_renderer.SetWorldMatrix(Translation({0, 1, 3}));
            DrawBall(Glowing(kGreen));
        });
        EXPECT_EQ(Pixel(kMiddle, kMiddle - 16), clear ? kGreen : kRed);
        EXPECT_EQ(Pixel(kMiddle, kMiddle - 48), kGreen);
    }
}

TEST_F(Effect3d, ShadesFlatWithTheFirstVertexAndLeaves2dSmooth)
{
    const TColoredVertex triangle[] = {{{-2, 2, 0}, kRed}, {{6, 2, 0}, kGreen}, {{-2, -6, 0}, kWhite}};
    m_lit->SetShadingMode(ShadingMode::Flat);
    Draw3d([&] {
        m_renderer.SetEffect(m_lit);
        m_renderer.DrawVertices(PrimitiveType::TriangleList, triangle);
    });
    EXPECT_EQ(Across(40), kRed);

    const T2dVertex fade[] = {{{0, 0, 0}, kBlack}, {{255, 0, 0}, kRed}, {{0, 255, 0}, kBlack}};
    Draw2d([&] { m_renderer.DrawVertices(PrimitiveType::TriangleList, fade); });
    EXPECT_THAT(Pixel(100, 5), IsAbout(TColor32(100, 0, 0)));
}

TEST_F(Effect3d, DrawsWireframeForThatDrawOnly)
{
    const TLitVertex triangle[] = {{{-1, 1, 0}}, {{1, 1, 0}}, {{0, -1, 0}}};
    for (const auto mode : {ShadingMode::Wireframe, ShadingMode::WireframeOverlay, ShadingMode{9}}) {
        const auto wire = Glowing(kRed);
        wire->SetShadingMode(mode);
        Draw3d([&] {
            m_renderer.SetEffect(wire);
            m_renderer.DrawVertices(PrimitiveType::TriangleList, triangle);
        });
        EXPECT_EQ(Across(0), kBlue);
        EXPECT_EQ(Pixel(kMiddle, kMiddle - 32), kRed);
        ShowBall(Glowing(kGreen));
        EXPECT_EQ(Across(5), kGreen);
    }
}

TEST_F(Effect3d, DrawsNothingWithoutAnEffect)
{
    ShowBall(nullptr);
    EXPECT_EQ(AreaOf(kBlue), kScreen);
}

TEST_F(Effect3d, GivesEachPassOfAChainItsOwnStates)
{
    const auto chain = Glowing(kRed);
    chain->SetNext(Glowing(kGreen));
    chain->GetNext()->SetBlendMode(BlendMode::AdditiveAlpha);
    Draw3d([&] {
        DrawBall(chain);
        DrawBall(chain);
    });
    EXPECT_EQ(Across(0), TColor32(255, 255, 0));
}

TEST_F(Effect3d, ShadesToonBandsFromTheRamp)
{
    const auto toon = std::make_shared<TToonShadingEffect>();
    toon->SetMaterial({.diffuse = {1, 0.5f, 1, 0}});
    toon->SetTexture(MakeTexture(1, 1, TColor32(255, 255, 0)));
    toon->SetRampTexture(
        MakeTexture(2, 1, [](int x, int) { return x == 0 ? TColor32(100, 100, 100) : kWhite; }));
    const TColor32 bright(255, 127, 0);
    const TColor32 dark(100, 50, 0);

    ShowBall(toon);
    EXPECT_THAT(Across(-24), IsAbout(bright)) << "with no light, one shines from the camera";
    EXPECT_THAT(Across(30), IsAbout(dark));

    toon->SetLight(0, {.direction = {-1, 0, 0}});
    ShowBall(toon);
    SaveScreenshot("toon-ball");
    EXPECT_THAT(Across(-10), IsAbout(dark));
    EXPECT_THAT(Across(14), IsAbout(dark));
    EXPECT_THAT(Across(18), IsAbout(bright));
}

TEST_F(Effect3d, InksTheOutlineOfLitMeshesOnly)
{
    const auto ink = std::make_shared<TInkingEffect>();
    ink->SetInkColor(kRed.ToColor());
    ink->SetWidth(7);
    m_lit->SetLight(0, {.diffuse = {0.9f, 0.8f, 0.5f}, .direction = {1, -1, 1}});
    m_lit->SetNext(ink);
    Draw3d([&] {
        const TMat4 projection = m_renderer.GetProjectionMatrix();
        DrawBall(m_lit);
        EXPECT_EQ(m_renderer.GetProjectionMatrix(), projection);
        EXPECT_EQ(m_renderer.GetViewMatrix(), Translation({0, 0, kCameraDistance}));
    });
    SaveScreenshot("inked-ball");
    for (const TPoint outwards : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
        // Two strokes meet on each axis, so look a little to the side of it.
        const TPoint aside{kMiddle + outwards.y * 2, kMiddle + outwards.x * 2};
        EXPECT_EQ(Pixel(aside.x + outwards.x * 34, aside.y + outwards.y * 34), kRed);
        EXPECT_EQ(Pixel(aside.x + outwards.x * 37, aside.y + outwards.y * 37), kBlue);
    }
    EXPECT_NE(Across(0), kRed);

    const std::vector<TColoredVertex> unlit(m_ball.vertices.size(), {{1, 1, 1}, kWhite, {-1, 1}});
    Draw3d([&] {
        m_renderer.SetEffect(ink);
        m_renderer.DrawIndexedVertices(PrimitiveType::TriangleList, unlit, m_ball.indices);
    });
    EXPECT_EQ(AreaOf(kBlue), kScreen);
}

} // namespace
} // namespace TF50::Test
