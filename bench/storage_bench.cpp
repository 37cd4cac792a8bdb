#include "core/foundation/files/filesystem.h"
#include "core/foundation/files/mount.h"
#include "core/foundation/prefsdb.h"
#include "core/foundation/settings.h"
#include "core/platform/system.h"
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
    // Without a key nothing would reach the disk.
    SetSetting("encryptionkey", "a key for the benchmark");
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

/// The game does this once as it starts, before its first frame, over the assets folder beside the program.
void IndexTheGamesAssets(benchmark::State& state)
{
    const MountedFolders folders;
    TFolders mounted = GetMountedFolders();
    mounted.assets = {GetProgramPath().parent_path() / "assets"};
    MountFolders(mounted);
    if (!FileExists("scripts/mainloop.lua")) {
        state.SkipWithError("The game's assets are not built beside the program.");
    }
    for (auto _ : state) {
        RefreshFileIndex();
    }
}
BENCHMARK(IndexTheGamesAssets)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TF50::Test
