#include "adventure/effects/fx.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "framework/display/bitmap.h"
#include "tests/adventure/adventurefixture.h"
#include "tests/support/oggwriter.h"
#include "tests/support/testimages.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

class FxTest : public Test::AdventureFixture {
protected:
    FxTest()
    {
        TF50::Test::WritePng("dot.png", 10, 10, TColor32(0xFF400000));
        WriteAsset("sparks.lua", R"(
            pAge = Allocate(1)
            SetNumParticles(50)
            SetTexture("dot")
            pPosition:Init(dLocus)
            pAge:Anim(pAge + fAge())
            Anim(fExpire(fGreater(pAge, 100)))
            function Update() if gActive then CreateParticles(1) end end)");
        RunLua(
            "Short = {keyframes = {{}, {index = 3, x = 50}}}; Loop = {repeatCount = -1, keyframes = {{}}}");
        PushState("{}");
        m_fx->SetAction(
            [this](Fx&, Fx::Event event) { m_events += std::to_string(static_cast<int>(event)); });
    }

    Core::DisplayObjectContainer& Show(const TString& table, bool startNow = true)
    {
        RunLua("Effect = " + table);
        return CurrentState().GetRootContainer().AddChild(m_fx->CreateFromGlobal("Effect", startNow));
    }

    void Run(int frames)
    {
        for (int frame = 0; frame < frames && m_fx; ++frame) {
            Step();
            m_fx->Update();
        }
    }

    std::unique_ptr<Fx> m_fx = std::make_unique<Fx>();
    std::string m_events;
};

TEST_F(FxTest, PlacesCropsScalesAndBlendsImages)
{
    EXPECT_EQ(m_fx->CreateFromGlobal("Missing", true), nullptr);
    Show(R"({components = {{img = "dot", x = 100, y = 100, scaleX = 3},
                           {img = "dot", x = 100, y = 100, blendMode = 2, sourceRect = {x2 = 5, y2 = 10}}}})");
    Draw();
    EXPECT_EQ(Pixel(102, 105), TColor32(0xFF800000));
    EXPECT_EQ(Pixel(107, 105), TColor32(0xFF400000));
    EXPECT_EQ(Pixel(127, 105), TColor32(0xFF400000));
    EXPECT_NE(Pixel(97, 105), TColor32(0xFF400000));
}

TEST_F(FxTest, ReportsAnimationsThenParticlesThenTheEnd)
{
    const auto& effect = Show(R"({animation = "Short", components = {{img = "dot", animation = "Loop"},
        {particleFx = "sparks.lua", particleTime = 200}, {particleFx = "sparks.lua"}}})",
                              false);
    Draw();
    Run(40);
    EXPECT_EQ(m_events, "");

    m_fx->Play();
    Draw();
    Run(5);
    EXPECT_EQ(m_events, "1");
    EXPECT_EQ(effect.GetPosition().x, 50);
    Run(40);
    EXPECT_EQ(m_events, "103");

    m_fx->Clear();
    EXPECT_EQ(effect.GetChildAt<Core::DisplayObjectContainer>(1)->GetNumChildren(), 1);
    EXPECT_EQ(effect.GetChildAt<Core::DisplayObjectContainer>(2)->GetNumChildren(), 0);
}

TEST_F(FxTest, AnEffectThatIsDestroyedStillEnds)
{
    Show("{animation = 'Short', components = {{particleFx = 'sparks.lua', particleTime = 9000}}}")
        .RemoveFromParent();
    Run(10);
    EXPECT_EQ(m_events, "013");
}

TEST_F(FxTest, TheActionMayChainEffectsAndDestroyTheirPlayer)
{
    Show("{animation = 'Short'}");
    m_fx->SetAction([this, note = std::string(40, 'x')](Fx& fx, Fx::Event) {
        fx.SetAction([this](Fx&, Fx::Event) { m_fx.reset(); });
        Show("{animation = 'Short'}");
        m_events = note;
    });
    Run(20);
    EXPECT_EQ(m_events, std::string(40, 'x'));
    EXPECT_EQ(m_fx, nullptr);
    RunLua("PlaySoundFx('chime')");
}

TEST_F(FxTest, SoundsPlayAtOnceOrOnCueAndStopWithTheEffect)
{
    WriteAsset("hum.ogg", TF50::Test::EncodeOgg({.seconds = 2}));
    WriteAsset("chime.ogg", TF50::Test::EncodeOgg({.seconds = 2}));
    const auto heard = [] {
        std::string sounds;
        for (const auto& instance : TSoundManager::Instance()->GetInstances()) {
            sounds += instance->IsDonePlaying() ? "" : instance->IsLooping() ? "hum" : "chime";
        }
        return sounds;
    };
    RunLua(R"(Long = {keyframes = {{}, {index = 30}}}
              Cues = {keyframes = {{}, {index = 20}}, commands = {[10] = function() PlaySoundFx("chime") end}})");
    Show(R"({animation = "Long", sounds = {sfxType = "soundsFx", soundAnimation = "Cues",
        {name = "hum", path = "hum.ogg", loop = true}, {name = "chime", path = "chime.ogg", playNow = false}}})");
    Run(8);
    EXPECT_EQ(heard(), "hum");
    Run(15);
    EXPECT_EQ(heard(), "chime");
    Run(25);
    EXPECT_EQ(heard(), "");
}

TEST_F(FxTest, AContainerRunsItsCallbackOnceUnlessItSharesTheGamesEffects)
{
    RunLua("gCalls = ''");
    PushState(
        R"({FxContainer{name = "own", fx = {animation = "Short"}, callBackAction = "gCalls = gCalls .. 'a'"},
                  FxContainer{name = "shared", fx = {animation = "Short"}, useGameFx = true,
                              callBackAction = "gCalls = gCalls .. 'b'"},
                  FxContainer{}})");
    Step(4);
    EXPECT_EQ(Evaluate("gCalls"), "");
    Step(30);
    EXPECT_EQ(Evaluate("gCalls"), "a");
    EXPECT_EQ(Find<Core::DisplayObjectContainer>("shared").GetChildAt(0)->GetPosition().x, 50);
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary
