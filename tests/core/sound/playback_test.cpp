#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/settings.h"
#include "core/platform/timesource.h"
#include "core/sound/mixer.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "core/sound/soundspooler.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/oggwriter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace TF50::Test {
namespace {

using testing::HasSubstr;
using Samples = std::vector<float>;

constexpr uint32_t kPassMs = TSoundManager::kServicePeriodMs;
constexpr float kCodecError = 0.03f;

/// The loudness of a recorded `Sine()`, where 1 is that of the file.
float Gain(const Samples& samples)
{
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(8.0 * energy / static_cast<double>(samples.size())));
}

/// How far a recording is from the signal that was at `start` seconds when it began.
float LargestError(const Samples& samples, const Signal& signal, double start = 0.0)
{
    float largest = 0.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t frame = i / 2;
        const double seconds = start + static_cast<double>(frame) / TMixer::kSampleRate;
        largest = std::max(largest, std::abs(samples[i] - signal(seconds, static_cast<int>(i % 2))));
    }
    return largest;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

/// No two stretches of this are alike, so a skip or a repeat shows.
float Sweep(double seconds, int channel)
{
    return 0.5f * static_cast<float>(std::sin((1000.0 + 500.0 * channel + 100.0 * seconds) * seconds));
}

class Playback : public testing::Test {
protected:
    Playback()
    {
        TimeSource::Restart(TimeSource::Mode::Manual);
        folders.PutAsset("tone.ogg", EncodeOgg({.seconds = 0.3}));
    }

    Samples Listen(uint32_t milliseconds)
    {
        Samples samples;
        for (uint32_t time = 0; time < milliseconds; time += 10) {
            TimeSource::Advance(10);
            manager.Advance(10, &samples);
        }
        return samples;
    }

    /// The gain once a change has had a service pass to arrive.
    float SettledGain()
    {
        Listen(2 * kPassMs);
        return Gain(Listen(150));
    }

    MountedFolders folders;
    TAssetManager assets;
    TSoundManager manager{TSoundManager::Output::Manual};
};

TEST_F(Playback, VolumeIsSpreadOverFiftyDecibels)
{
    TSound::Get("tone")->Play(true);
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.75f, 0.237f}, {0.25f, 0.01334f}, {0.0f, 0.0f},
                                             {2.0f, 1.0f}, {-1.0f, 0.0f},   {NAN, 0.0f}};
    for (const auto& [volume, gain] : cases) {
        manager.SetVolume(volume);
        EXPECT_NEAR(SettledGain(), gain, gain * 0.02f) << volume;
    }
}

TEST_F(Playback, PlaysEveryFormatAtItsPitchWithoutLosingASample)
{
    const std::pair<int, int> formats[] = {{44100, 2}, {44100, 1}, {22050, 2}, {22050, 1}, {48000, 2}};
    for (const auto& [rate, channels] : formats) {
        folders.PutAsset("sweep.ogg", EncodeOgg({3.5, rate, channels, Sweep}));
        const auto sound = TSound::Get("sweep");
        sound->Play();
        EXPECT_EQ(Gain(Listen(kPassMs)), 0.0f);
        const auto expected = [&](double seconds, int channel) { return Sweep(seconds, channel % channels); };
        EXPECT_LT(LargestError(Listen(3300), expected), kCodecError) << rate << " Hz x " << channels;
        sound->Stop();
    }
}

TEST_F(Playback, LoopsWithoutASeam)
{
    TSound::Get("tone")->Play(true);
    Listen(kPassMs);
    EXPECT_LT(LargestError(Listen(5000), Sine()), 2 * kCodecError);
}

TEST_F(Playback, PlayingsOfOneStreamKeepTheirOwnPlace)
{
    folders.PutAsset("sweep.ogg", EncodeOgg({.seconds = 5.0, .signal = Sweep}));
    const auto sound = TSound::Get("sweep");
    sound->Play();
    Listen(600);
    sound->Play();
    Listen(kPassMs);
    const auto both = [](double seconds, int channel) {
        return Sweep(seconds, channel) + Sweep(seconds + 0.6, channel);
    };
    EXPECT_LT(LargestError(Listen(4000), both), 2 * kCodecError);
}

TEST_F(Playback, AnEndedPlayingFreesItsBufferAndStaysSilent)
{
    const auto instance = TSound::Get("tone")->Play();
    Listen(kPassMs);
    EXPECT_NEAR(Gain(Listen(300)), 1.0f, 0.02f);
    EXPECT_EQ(Gain(Listen(1300)), 0.0f);
    EXPECT_TRUE(instance->IsDonePlaying());
    EXPECT_THAT(manager.GetInstances(), testing::IsEmpty());
    EXPECT_EQ(manager.GetMixer()->GetBufferCount(), 0u);

    instance->SetPaused(true);
    instance->SetPaused(false);
    EXPECT_EQ(Gain(Listen(4000)), 0.0f);
}

TEST_F(Playback, GroupsHaveTheirOwnVolumePauseAndStop)
{
    const auto effect = TSound::Get("tone?group=1000")->Play(true);
    const auto music = TSound::Get("tone.ogg?group=1001,inmemory")->Play(true);
    EXPECT_NEAR(SettledGain(), 2.0f, 0.05f);

    manager.SetGroupVolume(TSoundManager::kEffectsGroup, 0.0f);
    EXPECT_NEAR(SettledGain(), 1.0f, 0.02f);
    manager.SetVolume(0.9375f);
    manager.SetGroupVolume(TSoundManager::kMusicGroup, 0.8f);
    EXPECT_NEAR(SettledGain(), 0.237f, 0.005f);
    EXPECT_FLOAT_EQ(manager.GetGroupVolume(TSoundManager::kMusicGroup), 0.75f);
    EXPECT_FLOAT_EQ(manager.GetGroupVolume(TSoundManager::kAllGroups), 0.9375f);

    manager.PauseGroup(true, TSoundManager::kAllGroups);
    EXPECT_EQ(SettledGain(), 0.0f);
    manager.PauseGroup(false, TSoundManager::kMusicGroup);
    EXPECT_NEAR(SettledGain(), 0.237f, 0.005f);
    EXPECT_TRUE(effect->IsPaused());

    manager.StopSound(nullptr);
    manager.StopGroup(TSoundManager::kMusicGroup);
    EXPECT_THAT(manager.GetInstances(), testing::ElementsAre(effect));
    EXPECT_EQ(SettledGain(), 0.0f);
}

TEST_F(Playback, MuteAndPauseHoldThePlaceIndependently)
{
    folders.PutAsset("sweep.ogg", EncodeOgg({.seconds = 1.0, .signal = Sweep}));
    const auto sound = TSound::Get("sweep");
    manager.SetMuteAll(true);
    sound->Play();
    EXPECT_EQ(Gain(Listen(300)), 0.0f);
    manager.SetMuteAll(false);
    Listen(kPassMs);
    EXPECT_LT(LargestError(Listen(300), Sweep), kCodecError);

    manager.SetMuteAll(true);
    sound->Pause(true);
    manager.SetMuteAll(false);
    EXPECT_EQ(Gain(Listen(300)), 0.0f);
    manager.SetMuteAll(true);
    sound->Pause(false);
    EXPECT_EQ(Gain(Listen(300)), 0.0f);
    manager.SetMuteAll(false);
    EXPECT_LT(LargestError(Listen(300), Sweep, 0.3), kCodecError);
}

TEST_F(Playback, FadesInAndOut)
{
    constexpr float kGainAtHalfVolume = 0.0562f;
    const auto instance = TSound::Get("tone")->Play(true, 1.2f);
    Listen(600);
    EXPECT_NEAR(Gain(Listen(kPassMs)), kGainAtHalfVolume, 0.003f);
    Listen(600);
    EXPECT_NEAR(SettledGain(), 1.0f, 0.02f);

    instance->SetPaused(true, 1.2f);
    Listen(600);
    EXPECT_NEAR(Gain(Listen(kPassMs)), kGainAtHalfVolume, 0.003f);
    Listen(600);
    EXPECT_EQ(SettledGain(), 0.0f);
    instance->SetPaused(false);
    EXPECT_NEAR(SettledGain(), 1.0f, 0.02f);

    instance->Kill(1.2f);
    Listen(600);
    EXPECT_NEAR(Gain(Listen(kPassMs)), kGainAtHalfVolume, 0.003f);
    EXPECT_FALSE(instance->IsDonePlaying());
    Listen(600);
    EXPECT_TRUE(instance->IsDonePlaying());
}

// Sound plays on while the player has paused the game's time, and so do its fades.
TEST_F(Playback, FadesGoOnWhileTheGamesTimeIsPaused)
{
    TimeSource::SetPaused(true);
    const auto instance = TSound::Get("tone")->Play(true, 0.5f);
    Listen(600);
    EXPECT_NEAR(SettledGain(), 1.0f, 0.02f);
    TimeSource::SetPaused(false);
}

TEST_F(Playback, FadingOutDoesNotSkipAhead)
{
    folders.PutAsset("sweep.ogg", EncodeOgg({.seconds = 4.0, .signal = Sweep}));
    const auto instance = TSound::Get("sweep")->Play();
    Listen(kPassMs + 300);
    instance->Kill(1000.0f);
    EXPECT_LT(LargestError(Listen(300), Sweep, 0.3), kCodecError);
}

TEST_F(Playback, AnEmptyLoopIsSilent)
{
    folders.PutAsset("empty.ogg", EncodeOgg({.seconds = 0.0}));
    ASSERT_TRUE(TSound::Get("empty")->Play(true));
    EXPECT_EQ(SettledGain(), 0.0f);
}

TEST_F(Playback, GetSharesSoundsAndHandsOutNothingElse)
{
    const auto picture = std::make_shared<TAsset>();
    assets.AddAsset("tone", picture);
    const auto sound = TSound::Get("tone", /*loadNow=*/false);
    ASSERT_TRUE(sound);
    EXPECT_FLOAT_EQ(sound->GetDuration(), 0.3f);
    EXPECT_EQ(TSound::Get("tone"), sound);
    EXPECT_EQ(AssetCast<TSound>(assets.LoadAsset("tone.ogg?inmemory,group=7"))->GetGroup(), 7);
    EXPECT_FALSE(TSound::Get(""));
    EXPECT_FALSE(TSound::Get("missing?group=1000"));
}

TEST_F(Playback, ADamagedFileIsLoggedAndNeverPlays)
{
    folders.PutAsset("broken.ogg", "OggS and nothing more");
    const auto sound = TSound::Get("broken");
    EXPECT_FALSE(sound->Play());
    EXPECT_EQ(sound->GetDuration(), 0.0f);
    EXPECT_THAT(folders.LogText(), HasSubstr("TSound Loader: No valid sound file found: broken.ogg"));
}

TEST_F(Playback, CanReportAPlayingWhoseSoundNobodyHolds)
{
    SetSetting("warnondeadsound", "1");
    const auto instance = TSound::Get("tone?group=1000")->Play();
    Listen(2 * kPassMs);
    EXPECT_THAT(manager.GetInstances(), testing::IsEmpty());
    EXPECT_EQ(instance->GetGroup(), 1000);
    EXPECT_THAT(folders.LogText(), HasSubstr(":tone.ogg]::IsDonePlaying() notices no owner - calls Kill."));
}

TEST_F(Playback, ReportsALostOwnerEvenOnceThePlayingHasEnded)
{
    SetSetting("warnondeadsound", "1");
    const struct {
        const char* name;
        bool loop;
        bool reported;
    } cases[] = {{"tone?group=1000", false, true}, {"tone", true, true}, {"tone", false, false}};
    for (const auto& [name, loop, reported] : cases) {
        const size_t logged = folders.LogText().size();
        auto sound = TSound::Get(name);
        const auto instance = sound->Play(loop);
        instance->Kill();
        sound.reset();
        Listen(2 * kPassMs);
        EXPECT_THAT(manager.GetInstances(), testing::IsEmpty()) << name;
        EXPECT_TRUE(instance->IsDonePlaying()) << name;
        const std::string log = folders.LogText().substr(logged);
        EXPECT_EQ(CountOf(log, "notices no owner"), reported ? 1 : 0) << name << " " << loop;
    }
}

TEST_F(Playback, AListenerHearsOfTheNextSourceAtOnceAndOfTheEndWhenItIsPlayed)
{
    struct Listener : TSoundEventListener {
        void OnNextSource(TSoundInstance&) override { heard += "next "; }
        void OnFinished(TSoundInstance&) override { heard += "end"; }
        std::string heard;
    } listener;
    const auto first = TSound::Get("tone");
    const auto second = TSound::Get("tone?group=5");
    const auto instance = first->Play();
    TSoundSpooler spooler;
    spooler.Enqueue(first);
    spooler.Enqueue(second);
    spooler.SetOwnerInstance(instance);
    spooler.SetListener(&listener);

    std::vector<std::byte> pcm(1 << 18);
    EXPECT_EQ(spooler.Fill(pcm, false).byteCount, 2 * first->GetDataSource()->GetLength());
    EXPECT_EQ(instance->GetSound(), second);
    manager.DispatchEvents();
    EXPECT_EQ(listener.heard, "next ");
    Listen(300);
    manager.DispatchEvents();
    manager.DispatchEvents();
    EXPECT_EQ(listener.heard, "next end");
}

} // namespace
} // namespace TF50::Test
