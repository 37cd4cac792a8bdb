#include "core/foundation/files/filesystem.h"
#include "core/foundation/prefsdb.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/packwriter.h"

#include <benchmark/benchmark.h>

namespace TF50::Test {
namespace {

/// The game does this after every change to the player's progress.
void CommitProgressRecord(benchmark::State& state)
{
    constexpr size_t kRecordSize = 262776;
    const MountedFolders folders;
    TPrefsDB prefs;
    std::vector<uint8_t> record(kRecordSize);
    for (auto _ : state) {
        ++record.front();
        prefs.SetBytes("userData", record.data(), record.size(), 0);
    }
}
BENCHMARK(CommitProgressRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void FindFileAmongTenThousand(benchmark::State& state)
{
    std::vector<std::pair<std::string, std::string>> files;
    files.reserve(10'000);
    for (int number = 0; number < 10'000; ++number) {
        files.emplace_back("level/scene/picture" + std::to_string(number) + ".png", "");
    }
    const MountedFolders folders;
    folders.PutAsset("pictures.cvp", MakePack(files));
    const TString name = "Level/Scene/Picture5000.png?slow";
    for (auto _ : state) {
        benchmark::DoNotOptimize(FileExists(name));
    }
}
BENCHMARK(FindFileAmongTenThousand);

} // namespace
} // namespace TF50::Test
