#include "bench/allocationcount.h"
#include "core/anim/particles/luaparticlesystem.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

#include <benchmark/benchmark.h>

namespace TF50 {
namespace {

constexpr const char* kSparkle = R"(
    pVelocity = Allocate(2)
    pAge = Allocate(1)
    SetNumParticles(100)
    SetTexture('spark')
    SetBlendMode(kBlendAdditiveAlpha)

    pPosition:Init(fRange(Vec2(-10, -10), Vec2(10, 10)))
    pVelocity:Init(f2dRadius(fRange(20, 80)))
    pScale:Init(fRange(0.2, 1))

    pPosition:Anim(pPosition + fTimeScale(pVelocity))
    pAge:Anim(pAge + fAge())
    pColor:Anim(fFade(pAge, Color(1, 1, 1, 1), 1000, Color(1, 0.5, 0, 0)))
    Anim(fExpire(fGreater(pAge, 1000)))

    function Update(seconds)
        CreateParticles(seconds * 100)
    end
)";

/// An engine with the sparkle effect's files.
struct SparkleEngine : Test::EngineHarness {
    SparkleEngine()
    {
        WriteAsset("fx/sparkle.lua", kSparkle);
        Test::WritePng("fx/spark.png", 16, 16, TColor32(255, 255, 255));
    }
};

void CreateSparkleEffect(benchmark::State& state)
{
    const SparkleEngine engine;
    for (auto _ : state) {
        TLuaParticleSystem system;
        benchmark::DoNotOptimize(system.Load("fx/sparkle.lua"));
    }
}
BENCHMARK(CreateSparkleEffect)->Unit(benchmark::kMicrosecond);

void StepTenThousandParticles(benchmark::State& state)
{
    const SparkleEngine engine;
    TLuaParticleSystem system;
    system.Load("fx/sparkle.lua");
    system.Load("SetNumParticles(10000) function Update() CreateParticles(10000) end");
    const uint64_t allocations = Bench::CountAllocations();
    for (auto _ : state) {
        system.Update(12);
    }
    Bench::ReportAllocations(state, allocations);
    state.counters["particles"] = static_cast<double>(system.GetParticleCount());
}
BENCHMARK(StepTenThousandParticles)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace TF50
