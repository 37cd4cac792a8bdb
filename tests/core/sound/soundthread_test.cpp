#include "core/foundation/assets/assetmanager.h"
#include "core/platform/timesource.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/oggwriter.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace TF50::Test {
namespace {

/// These run in real time, with the sound thread and the audio device's thread.
class SoundThread : public testing::Test {
protected:
    SoundThread()
    {
        TimeSource::Restart(TimeSource::Mode::RealTime);
        // The higher the rate, the sooner the buffer has been played through.
        folders.PutAsset("tone.ogg", EncodeOgg({.seconds = 0.1, .sampleRate = 96000}));
    }
    ~SoundThread() override { UseAudioDriver("dummy"); }

    static void UseAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, /*overwrite=*/1); }

    /// Plays a sound once, and keeps the manager busy from this thread until it has ended by itself.
    static bool PlaysToTheEnd(TSoundManager& manager)
    {
        const auto once = TSound::Get("tone")->Play();
        const auto music = TSound::Get("tone?group=1001");
        for (int turn = 0; turn < 2000 && !once->IsDonePlaying(); ++turn) {
            const auto loop = music->Play(true, 0.02f);
            manager.SetGroupVolume(TSoundManager::kMusicGroup + turn % 5, 0.5f);
            manager.PauseGroup(turn % 4 == 0, TSoundManager::kMusicGroup);
            manager.SetMuteAll(turn % 9 == 0);
            manager.DispatchEvents();
            TimeSource::Sleep(10);
            loop->Kill(0.05f);
        }
        return once->IsDonePlaying();
    }

    MountedFolders folders;
    TAssetManager assets;
};

TEST_F(SoundThread, PlaysThroughTheDevice)
{
    UseAudioDriver("dummy");
    TSoundManager manager;
    ASSERT_TRUE(manager.HasOutput());
    EXPECT_TRUE(PlaysToTheEnd(manager));
}

TEST_F(SoundThread, SoundsEndWithoutADevice)
{
    UseAudioDriver("none-such");
    TSoundManager manager;
    ASSERT_FALSE(manager.HasOutput());
    EXPECT_TRUE(PlaysToTheEnd(manager));
    EXPECT_THAT(folders.LogText(), testing::HasSubstr("No sound device on system?"));
}

TEST_F(SoundThread, SoundsEndWithoutADeviceWhileTheGamesTimeIsPaused)
{
    UseAudioDriver("none-such");
    TimeSource::SetPaused(true);
    TSoundManager manager;
    EXPECT_TRUE(PlaysToTheEnd(manager));
    TimeSource::SetPaused(false);
}

TEST_F(SoundThread, HandlesMayOutliveTheManager)
{
    UseAudioDriver("dummy");
    const auto sound = TSound::Get("tone");
    std::shared_ptr<TSoundInstance> instance;
    {
        const TSoundManager manager;
        instance = sound->Play(true);
    }
    EXPECT_TRUE(instance->IsDonePlaying());
    instance->SetPaused(true);
    sound->Stop();
    EXPECT_FALSE(sound->Play());
}

} // namespace
} // namespace TF50::Test
