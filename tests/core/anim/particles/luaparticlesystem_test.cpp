#include "core/anim/particles/2dparticlerenderer.h"
#include "core/anim/particles/luaparticlesystem.h"
#include "core/foundation/settings.h"
#include "core/script/script.h"
#include "tests/support/engineharness.h"

#include <gmock/gmock.h>

namespace TF50 {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Floats = std::vector<float>;

/// Shows the test the members that a description has added, particle by particle, oldest first.
class SpyRenderer : public T2dParticleRenderer {
public:
    explicit SpyRenderer(Floats& seen) : m_seen(seen) {}

    void Draw(const TVec3&, float, const TParticleCollection& particles) override
    {
        for (const float* particle : particles.GetLive()) {
            m_seen.insert(m_seen.end(), particle + GetDefaults().size(),
                          particle + particles.GetFloatsPerParticle());
        }
    }

private:
    Floats& m_seen;
};

class Input : public TParticleFunction {
public:
    uint8_t GetResultWidth(std::span<const uint8_t>) const override { return 2; }
    bool Evaluate(ParticleContext&, ParticleValueStack& stack) override { return stack.PushVec2(value); }

    TVec2 value{3, 4};
};

class ParticleSystemTest : public Test::EngineTest {
protected:
    void Describe(const TString& description)
    {
        m_system.Setup();
        m_system.RegisterValue("dInput", &m_input);
        m_system.Load(description);
    }

    Floats Members()
    {
        m_system.Draw({});
        return std::exchange(m_seen, {});
    }

    /// What a member of that width holds at birth, in each of some particles.
    Floats Born(const TString& expression, size_t width, int count = 1)
    {
        Describe(TString::Format("p = Allocate(%d) SetNumParticles(1000) p:Init(%s) CreateParticles(%d)",
                                 width, expression, count));
        return Members();
    }

    Floats m_seen;
    Input m_input;
    TLuaParticleSystem m_system{std::make_unique<SpyRenderer>(m_seen)};
};

TEST_F(ParticleSystemTest, ExpressionsComputeTheirValues)
{
    const std::pair<const char*, Floats> cases[] = {
        {"Vec2(1, 2) + Vec2(10, 20) - dInput", {8, 18}},
        {"-pUp * 6 / 4", {0, 1.5f}},
        {"Vec3(1, fAge() + 2, '3')", {1, 2, 3}},
        {"Color(fLess(1, 1), fLessEqual(1, 1), fGreater(2, 1), fGreaterEqual(0, 1))", {0, 1, 1, 0}},
        {"fDistance(dInput, Vec2(0, 0))", {5}},
        {"fHsl(Color(1 / 3, 1, 0.5, 0.25))", {0, 1, 0, 0.25f}},
        {"fAlpha(pColor, 0.5)", {1, 1, 1, 0.5f}},
        {"fSelect(2.9, 1, 2, dInput)", {3, 4}},
        {"Vec3(fFade(-1, 0, 10, 1), fFade(5, 0, 10, 1), fFade(11, 0, 10, 1))", {0, 0.5f, 1}},
        {"fFade(15, dInput, 10, Vec2(0, 0), 20, Vec2(4, 8))", {1, 2}},
        {"fFade(5, 7)", {7}},
        {"f2dRotation(math.pi / 2)", {0, 1}},
        {"fDistance(f2dRadius(7, dInput), dInput)", {7}},
        {"Vec3(pUp[2], pUp[3], dInput[2])", {-1, 1, 4}},
        {"(dInput * 2)[2]", {8}},
        {"Vec2(CreateValue('newindex', { 2, 1, 9 }), pUp[1])", {9, 9}},
    };
    for (const auto& [expression, expected] : cases) {
        EXPECT_THAT(Born(expression, expected.size()), Pointwise(FloatNear(1e-5f), expected)) << expression;
    }
    EXPECT_FALSE(LogContains("Lua Error"));
}

TEST_F(ParticleSystemTest, AFaultyExpressionAssignsNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"fVec(1, 1, 1, 1, 1)", ""},
        {"pScale * pUp", ""},
        {"pScale + pUp", ""},
        {"fLess(pUp, 1)", ""},
        {"fSelect(1, 5)", ""},
        {"fPick()", ""},
        {"fFade(20, 1, 10)", ""},
        {"(dInput * 2)[0]", ""},
        {"fVec('abc', true, print)", ""},
        {"pColor", ""},
        {"CreateValue('newindex', { 10, 2, 1 })", ""},
        {"fPick(unpack({ ('1'):rep(300):byte(1, -1) }))", ""},
        {"pUp[10]", "Out of range parameter index [10]"},
        {"dInput[3]", "Out of range parameter index [3] when indexing dInput"},
        {"fHsl(1, 2)", "fHsl: Wrong number of parameters. Expecting 1, found 2"},
        {"fHsl(1)", "fHsl: Parameter not a Color() value"},
        {"CreateValue('fOdd', {})", "Type not found: fOdd"},
        {"fDebug(dInput, 1)", "Particle Values: (3.000000,4.000000) (1.000000) "},
        {"(function() local e = {} e[1] = e e[2] = e return e end)()", "nested too deeply"},
    };
    for (const auto& [expression, logged] : cases) {
        ClearLog();
        EXPECT_THAT(Born(expression, 1), ElementsAre(0)) << expression;
        EXPECT_TRUE(LogContains(logged)) << expression;
    }
}

TEST_F(ParticleSystemTest, CyclesAndRandomValuesDifferFromParticleToParticle)
{
    EXPECT_THAT(Born("fOpenCycle(0, 1, 4)", 1, 5), ElementsAre(0, 0.25f, 0.5f, 0.75f, 0));
    EXPECT_THAT(Born("fClosedCycle(0, 1, 3)", 1, 4), ElementsAre(0, 0.5f, 1, 0));
    EXPECT_THAT(Born("Vec2(fOpenCycle(2, 3, 0), fClosedCycle(4, 5, 1))", 2, 2), ElementsAre(2, 4, 2, 4));

    const auto [low, high] = std::ranges::minmax(Born("fRange(10, 20)", 1, 1000));
    EXPECT_NEAR(low, 10.1f, 0.1f);
    EXPECT_NEAR(high, 19.9f, 0.1f);
    EXPECT_NEAR(std::ranges::count(Born("fPick(1, 2, 3, 4)", 1, 1000), 4.0f), 250, 50);
}

TEST_F(ParticleSystemTest, ParticlesMoveExpireAndFreeTheirSlots)
{
    Describe(R"(
        pX = Allocate(1)
        SetNumParticles(3)
        pX:Anim(pX + fTimeScale(dInput[1]))
        Init(fExpire(fGreater(pX, 7)))
        function Update(seconds) CreateParticles(seconds) end
    )");
    m_system.Update(1000);
    m_system.Update(1000);
    EXPECT_THAT(Members(), ElementsAre(6, 3));
    m_input.value.x = 2;
    m_system.Update(1000);
    m_system.Update(1000);
    EXPECT_THAT(Members(), ElementsAre(7, 4, 2));
}

TEST_F(ParticleSystemTest, CountsFractionsAndKeepsToItsCapacity)
{
    const std::pair<const char*, int> cases[] = {
        {"SetNumParticles(9) CreateParticles(0.5) CreateParticles(0.5)", 1},
        {"SetNumParticles(9) CreateParticles(2.5) CreateParticles(2.5)", 5},
        {"CreateParticles(5) SetNumParticles(9) CreateParticles(1)", 1},
        {"SetNumParticles(10) CreateParticles(15)", 10},
        {"SetNumParticles(10) CreateParticles(15) SetNumParticles(10) CreateParticles(1)", 1},
        {"SetNumParticles(-1) CreateParticles(1)", 0},
        {"SetNumParticles(1e99) CreateParticles(0 / 0) CreateParticles(1)", 1},
    };
    for (const auto& [description, count] : cases) {
        Describe(description);
        EXPECT_EQ(m_system.GetParticleCount(), count) << description;
    }
    Describe("SetNumParticles(2) p = Allocate(2) assert(not Allocate(5)) p:Init(dInput) CreateParticles(2)");
    EXPECT_THAT(Members(), ElementsAre(3, 4, 3, 4));
}

TEST_F(ParticleSystemTest, TheLibraryDeclaresWidthsAndKeepsTime)
{
    EXPECT_TRUE(m_system.GetScript()->DoLuaString(R"(
        assert(CompileParam(pColor) == 4 and CompileParam('abc') == 0 and CompileParam({}) == nil)
        assert(CompileParam(fTimeScale(pUp) + fVec(1, fAge())) == 2)
        assert(CompileParam(fFade(fAge(), pColor, 1 + pScale, pColor)) == 4)

        local due = NewParticleGenerator()
        assert(due(10, 250) == 2 and due(10, 250) == 3 and due(10, 250) == 2)
        assert(due(0, 250) == 0 and due(10, 250) == 2)

        local over = NewTimeout(1)
        assert(not over(0.5) and not over(0.5) and not over(0.5) and over(0.5))
    )"));
}

TEST_F(ParticleSystemTest, LoadsAFileAndWhatLiesBesideIt)
{
    WriteAsset("level/smoke.lua", "require('near') require('common') function Update() Done() end");
    WriteAsset("level/near.lua", "SetNumParticles(2)");
    WriteAsset("fx/common.lua", "CreateParticles(2)");
    EXPECT_FALSE(m_system.Load("level/absent.lua"));
    EXPECT_TRUE(m_system.Load("level/smoke.lua"));
    EXPECT_EQ(m_system.GetParticleCount(), 2);
    EXPECT_FALSE(m_system.IsDone());
    m_system.Update(12);
    EXPECT_TRUE(m_system.IsDone());

    // What a file sets up before its mistake stays in force.
    WriteAsset("level/faulty.lua", "SetNumParticles(4) CreateParticles(3) error('no further')");
    m_system.Setup();
    EXPECT_TRUE(m_system.Load("level/faulty.lua"));
    EXPECT_EQ(m_system.GetParticleCount(), 3);
    EXPECT_TRUE(LogContains("no further"));

    // One that does not compile sets up nothing at all, so it is not loaded.
    WriteAsset("level/broken.lua", "SetNumParticles(4) CreateParticles(3");
    m_system.Setup();
    EXPECT_FALSE(m_system.Load("level/broken.lua"));
    EXPECT_EQ(m_system.GetParticleCount(), 0);
    EXPECT_TRUE(LogContains("broken.lua"));
}

TEST_F(ParticleSystemTest, SystemsThatShareAScriptKeepTheirOwnParticles)
{
    SetSetting("lpsonescript", "1");
    TLuaParticleSystem first;
    auto second = std::make_unique<TLuaParticleSystem>();
    EXPECT_EQ(first.GetScript(), second->GetScript());

    first.Load("SetNumParticles(9) function Update() CreateParticles(GetParticleCount() + 1) end");
    second->Load("SetNumParticles(9) function Update() CreateParticles(5) end");
    first.Update(12);
    second->Update(12);
    EXPECT_EQ(second->GetParticleCount(), 5);
    second.reset();
    first.Update(12);
    EXPECT_EQ(first.GetParticleCount(), 3);
}

} // namespace
} // namespace TF50
