#include "core/foundation/files/file.h"
#include "core/foundation/stringtable.h"
#include "tests/game/scenes/hidden/searchfixture.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace ZKT::Test {
namespace {

/// A scene of forty objects, all to be found, over one of the story's paintings. Costs are reported in plain
/// frames of that scene.
class FortyObjects : public SearchFixture {
public:
    FortyObjects()
    {
        WriteAsset(kScript, TString::Format("Search{ amountOfAssets = %d }", kObjectCount));
        AddEntry("background", 0, "x='0' y='0'");
        std::string words;
        for (int number = 0; number < kObjectCount; ++number) {
            AddObject("thing" + std::to_string(number), 1);
            words += TString::Format("<Row><Cell><Data>object_thing%d</Data></Cell>"
                                     "<Cell><Data>Thing %d</Data></Cell></Row>",
                                     number, number)
                         .Str();
        }
        const auto painting = ReadFileText("level/story/textures_net_loft/background_0.jpg");
        WriteAsset("test/textures_attic/background_0.jpg", *painting);
        WriteAsset("strings_forty.xml",
                   "<Workbook><Worksheet><Table>" + words + "</Table></Worksheet></Workbook>");
        ReachHall();
        TPlatform::Instance()->GetStringTable().AddFile("strings_forty.xml");
    }

    /// From the script's call until the scene has been drawn, with its images loaded.
    double TimeEntering()
    {
        return Time([this] {
            RunLua(TString::Format("PushIntoTopNavLevel('%s')", kScript));
            Frame();
            WaitForDriver();
        });
    }

    double TimePlainFrame()
    {
        constexpr int kFrames = 20;
        Settle();
        StepTime(1000);
        return Time([this] {
                   for (int count = 0; count < kFrames; ++count) {
                       Frame();
                   }
                   WaitForDriver();
               }) /
               kFrames;
    }

    /// The mean over all finds but the last, which ends the scene.
    double TimeFinding()
    {
        double total = 0;
        for (int count = 1; count < kObjectCount; ++count) {
            const TPoint point = Object(LeftToFind().front()).GetGlobalBounds().Centre();
            MouseMove(point);
            total += Time([&] { MouseDown(point); });
            MouseUp(point);
            Step();
        }
        return total / (kObjectCount - 1);
    }

private:
    static constexpr int kObjectCount = 40;

    template <class Work>
    static double Time(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void Frame()
    {
        Step();
        Draw();
    }

    void WaitForDriver() const { Pixel(0, 0); }

    void TestBody() override {}
};

void EnterHiddenObjectScene(benchmark::State& state)
{
    for (auto _ : state) {
        FortyObjects scene;
        const double seconds = scene.TimeEntering();
        state.SetIterationTime(seconds);
        state.counters["frames"] += seconds / scene.TimePlainFrame() / state.max_iterations;
    }
}
BENCHMARK(EnterHiddenObjectScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void FindHiddenObject(benchmark::State& state)
{
    for (auto _ : state) {
        FortyObjects scene;
        scene.TimeEntering();
        const double frame = scene.TimePlainFrame();
        const double seconds = scene.TimeFinding();
        state.SetIterationTime(seconds);
        state.counters["frames"] += seconds / frame / state.max_iterations;
    }
}
BENCHMARK(FindHiddenObject)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
} // namespace ZKT::Test
