#include "core/anim/particles/luaparticlesystem.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

#include <cmath>

namespace TF50 {
namespace {

constexpr TColor32 kBlack(0, 0, 0);
constexpr TColor32 kRed(255, 0, 0);
constexpr TColor32 kGreen(0, 255, 0);

class ParticleDrawingTest : public Test::EngineTest {
protected:
    void Show(const TString& description, int updates = 0)
    {
        TLuaParticleSystem system;
        ASSERT_TRUE(system.Load(description));
        for (int update = 0; update < updates; ++update) {
            system.Update(12);
        }
        Draw2d([&] { system.Draw({100, 100, 0}); });
    }

    TColor32 Opaque(int x, int y) const { return TColor32(Pixel(x, y).value | kBlack.value); }
};

TEST_F(ParticleDrawingTest, TheTopOfTheTexturePointsAlongUp)
{
    TF50::Test::WritePng("fx/flag.png", 10, 20, [](int, int y) { return y < 10 ? kRed : kGreen; });
    WriteAsset("fx/flag.lua", R"(
        SetTexture('flag') SetNumParticles(2)
        pPosition:Init(Vec2(fOpenCycle(0, 200, 2), 0))
        pUp:Init(fSelect(fOpenCycle(0, 2, 2), Vec2(0, -1), Vec2(1, 0)))
        pScale:Init(2)
        CreateParticles(2)
    )");
    Show("fx/flag.lua");
    EXPECT_EQ(Opaque(100, 82), kRed);
    EXPECT_EQ(Opaque(100, 117), kGreen);
    EXPECT_EQ(Opaque(112, 82), kBlack);
    EXPECT_EQ(Opaque(217, 100), kRed);
    EXPECT_EQ(Opaque(182, 100), kGreen);
    EXPECT_EQ(Opaque(200, 82), kBlack);
}

TEST_F(ParticleDrawingTest, OlderParticlesCoverNewerOnesUnlessTheyAdd)
{
    // More than 16-bit indices reach, with colours beyond their range.
    const TString description = R"(
        SetNumParticles(20000) pScale:Init(4)
        pColor:Init(Color(2, -1, 0, 1)) CreateParticles(1)
        pColor:Init(Color(0, 1, 0, 1)) CreateParticles(19999)
    )";
    Show(description);
    EXPECT_EQ(Opaque(100, 100), kRed);
    Show(description + "SetBlendMode(kBlendAdditiveAlpha)");
    EXPECT_EQ(Opaque(100, 100), TColor32(255, 255, 0));
}

TEST_F(ParticleDrawingTest, EachParticleShowsItsOwnFrame)
{
    TF50::Test::WritePng("lamp.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    WriteAsset("lamp.xml", R"(<sequence><img name="lamp.png"/><framelist>
        <frame w="10" h="10"/><frame x="10" w="10" h="10"/>
    </framelist></sequence>)");
    Show(R"(
        SetTexture('lamp') SetNumParticles(3)
        pFrame:Init(fOpenCycle(0, 3, 3))
        pPosition:Init(Vec2(pFrame * 50, 0))
        CreateParticles(3)
    )");
    EXPECT_EQ(Opaque(100, 100), kRed);
    EXPECT_EQ(Opaque(150, 100), kGreen);
    EXPECT_EQ(Opaque(200, 100), kBlack);
}

TEST_F(ParticleDrawingTest, AFountainRisesAndFalls)
{
    TF50::Test::WritePng("glow.png", 32, 32, [](int x, int y) {
        const double strength = std::max(0.0, 1.0 - std::hypot(x - 15.5, y - 15.5) / 16.0);
        return TColor32(255, 255, 255, Truncate<uint8_t>(255 * strength * strength));
    });
    Show(R"(
        SetUpGravity(500) pAge = Allocate(1)
        SetNumParticles(2000) SetTexture('glow') SetBlendMode(kBlendAdditiveAlpha)
        pPosition:Init(Vec2(400, 500))
        pVelocity:Init(f2dRadius(fRange(0, 120), Vec2(0, -550)))
        pScale:Init(fRange(0.4, 1.2))
        pPosition:Anim(pPosition + fTimeScale(pVelocity))
        pAge:Anim(pAge + fAge())
        pColor:Anim(fFade(pAge, Color(0.4, 0.7, 1, 1), 1000, Color(1, 0.7, 0.2, 1), 1000, Color(1, 0.1, 0, 0)))
        Anim(fExpire(fGreater(pAge, 2000)))
        function Update(seconds) CreateParticles(seconds * 800) end
    )",
         200);
    SaveScreenshot("particle-fountain");
    const TColor32 jet = Pixel(500, 570);
    EXPECT_GT(jet.GetBlue(), 200);
    EXPECT_EQ(Opaque(500, 640), kBlack);
}

} // namespace
} // namespace TF50
