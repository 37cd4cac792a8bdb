#include "framework/media/particles.h"

#include "core/foundation/clock.h"
#include "tests/support/gamefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::Core {
namespace {

constexpr TColor32 kSpark(0, 255, 0);

class ParticlesTest : public ZKT::Test::GameFixture {
protected:
    ParticlesTest() : GameFixture({.screen = {256, 192}})
    {
        TF50::Test::WritePng("spark.png", 4, 4, kSpark);
        // Each spark appears 20 pixels "up" from the emitter, stays there, and lives for ten steps.
        const std::string sparks = R"(
            pAge = Allocate(1)
            SetNumParticles(50)
            SetTexture("spark")
            pPosition:Init(dLocus + dUp * 20)
            pAge:Anim(pAge + fAge())
            Anim(fExpire(fGreater(pAge, 115)))
        )";
        WriteAsset("stream.lua", sparks + "function Update() if gActive then CreateParticles(1) end end");
        WriteAsset("burst.lua",
                   sparks + "function Update() if gActive then CreateParticles(3); gActive = false end end");
    }

    /// An effect with these further keys on a new screen, drawn once.
    Particles& Show(const TString& keys)
    {
        PushState("{ ZktParticles{ name = 'effect', transformMatrix = { x = 100, y = 80 }, " + keys + " } }");
        auto& effect = Find<Particles>("effect");
        effect.SetAction([this](Particles&) { m_events += "time "; }, Particles::Event::TimeUp);
        effect.SetAction([this](Particles&) { m_events += "finished "; }, Particles::Event::Finished);
        Draw();
        return effect;
    }

    bool HasSparkAt(int x, int y)
    {
        Draw();
        return Pixel(x, y) == kSpark;
    }

    std::string m_events;
};

TEST_F(ParticlesTest, EmitsAtItsPlaceForItsTimeAndThenDiesOut)
{
    Particles& effect = Show("path = 'stream.lua', playTime = 200");
    StepTime(192);
    EXPECT_TRUE(HasSparkAt(100, 60));
    EXPECT_TRUE(effect.IsPlaying());

    Step();
    EXPECT_EQ(m_events, "time ");
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(HasSparkAt(100, 60));
    Step(12);
    EXPECT_EQ(m_events, "time finished ");
    EXPECT_FALSE(HasSparkAt(100, 60));

    effect.Play(0);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticlesTest, ABurstWaitsWhileHiddenOrPausedAndThenDeletesItself)
{
    const ObjectRef effect(Show("path = 'burst.lua', autoDestroy = true"));
    const auto clock = TClock::Create();
    effect->SetClock(clock);
    Step(30);
    EXPECT_FALSE(HasSparkAt(100, 60));

    clock->Resume();
    Step(2);
    effect->SetVisible(false);
    Step(30);
    EXPECT_EQ(m_events, "");
    effect->SetVisible(true);
    Step(2);
    EXPECT_EQ(m_events, "finished ");
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, ALongFrameIsFourStepsAndAnActionMayDestroyTheEffect)
{
    const ObjectRef effect(Show("path = 'burst.lua', autoDestroy = true"));
    effect->SetAction([](Particles& finished) { finished.RemoveFromParent(); }, Particles::Event::Finished);
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(effect) << frame;
        AdvanceTime(500);
        Step();
    }
    EXPECT_FALSE(effect);
    Step();
}

TEST_F(ParticlesTest, TheRenderOriginShiftsAllButABoundEmitter)
{
    Particles::SetGlobalRenderOrigin({30, 10, 0});
    Particles& effect = Show("path = 'stream.lua', useGlobalRenderOrigin = true");
    Step();
    EXPECT_TRUE(HasSparkAt(130, 70));
    EXPECT_FALSE(HasSparkAt(100, 60));

    effect.SetBindGenerator(true);
    Draw();
    Step();
    EXPECT_TRUE(HasSparkAt(100, 60));
    Particles::SetGlobalRenderOrigin({});
}

TEST_F(ParticlesTest, AnEffectScriptAddsLoadedEffectsThatDoNotPlayYet)
{
    WriteAsset("effects.lua", "CreateFx{ spec = 'burst.lua', x = 3, y = 4, autoDestroy = true }");
    DisplayObjectContainer parent;
    EXPECT_FALSE(RunFxScript(nullptr, "effects.lua"));
    ASSERT_TRUE(RunFxScript(&parent, "effects.lua"));

    auto* const effect = parent.GetChildAt<Particles>(0);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetPosition(), (TVec2{3, 4}));
    EXPECT_TRUE(effect->GetAutoDestroy());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->Load("missing.lua"));
    EXPECT_EQ(effect->GetPath(), "burst.lua");
}

} // namespace
} // namespace ZKT::Core
