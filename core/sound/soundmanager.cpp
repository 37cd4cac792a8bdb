#include "core/sound/soundmanager.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/log.h"
#include "core/platform/audiodevice.h"
#include "core/sound/mixer.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundthread.h"

#include <algorithm>

namespace TF50 {
namespace {

TSoundManager* g_instance = nullptr;

using Instances = std::vector<std::shared_ptr<TSoundInstance>>;

auto InGroup(int group)
{
    return [group](const TSoundInstance& instance) {
        return group == TSoundManager::kAllGroups || instance.GetGroup() == group;
    };
}

auto OfSound(const std::shared_ptr<TSound>& sound)
{
    return [&sound](const TSoundInstance& instance) { return sound && instance.GetSound() == sound; };
}

void KillMatching(Instances& instances, const auto& matches)
{
    std::erase_if(instances, [&](const std::shared_ptr<TSoundInstance>& instance) {
        if (!matches(*instance)) {
            return false;
        }
        instance->Kill();
        return true;
    });
}

void PauseMatching(const Instances& instances, bool pause, const auto& matches)
{
    for (const auto& instance : instances) {
        if (matches(*instance)) {
            instance->SetPaused(pause);
        }
    }
}

} // namespace

TSoundManager::TSoundManager(Output output) : m_output(output), m_mixer(std::make_shared<TMixer>())
{
    g_instance = this;
    if (TAssetManager* assets = GetAssetManager()) {
        assets->RegisterCreator(".ogg", &TSound::Get);
    }
    if (output == Output::Device) {
        OpenDevice();
        m_thread = std::make_unique<TSoundThread>(*this);
    }
}

TSoundManager::~TSoundManager()
{
    m_thread.reset();
    StopGroup(kAllGroups);
    m_events.clear();
    m_device.reset();
    g_instance = nullptr;
}

TSoundManager* TSoundManager::Instance()
{
    return g_instance;
}

bool TSoundManager::HasOutput() const
{
    return m_device || m_output == Output::Manual;
}

void TSoundManager::SetVolume(float volume)
{
    const std::scoped_lock lock(m_mutex);
    m_masterVolume = volume;
    ApplyVolumes();
}

void TSoundManager::SetGroupVolume(int group, float volume)
{
    const std::scoped_lock lock(m_mutex);
    m_groupVolumes[group] = volume;
    ApplyVolumes();
}

float TSoundManager::GetGroupVolume(int group) const
{
    return group == kAllGroups ? m_masterVolume : GetEffectiveVolume(group);
}

float TSoundManager::GetEffectiveVolume(int group) const
{
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_groupVolumes.find(group);
    return entry == m_groupVolumes.end() ? m_masterVolume : m_masterVolume * entry->second;
}

void TSoundManager::StopSound(const std::shared_ptr<TSound>& sound)
{
    const std::scoped_lock lock(m_mutex);
    KillMatching(m_playing, OfSound(sound));
}

void TSoundManager::StopGroup(int group)
{
    const std::scoped_lock lock(m_mutex);
    KillMatching(m_playing, InGroup(group));
}

void TSoundManager::PauseSound(bool pause, const std::shared_ptr<TSound>& sound)
{
    const std::scoped_lock lock(m_mutex);
    PauseMatching(m_playing, pause, OfSound(sound));
}

void TSoundManager::PauseGroup(bool pause, int group)
{
    const std::scoped_lock lock(m_mutex);
    PauseMatching(m_playing, pause, InGroup(group));
}

void TSoundManager::SetMuteAll(bool mute)
{
    if (mute == m_muteAll) {
        return;
    }
    m_muteAll = mute;
    const std::scoped_lock lock(m_mutex);
    for (const auto& instance : m_playing) {
        instance->SetMuted(mute);
    }
}

void TSoundManager::AddInstance(std::shared_ptr<TSoundInstance> instance)
{
    const std::scoped_lock lock(m_mutex);
    if (instance && std::ranges::find(m_playing, instance) == m_playing.end()) {
        m_playing.push_back(std::move(instance));
    }
}

std::vector<std::shared_ptr<TSoundInstance>> TSoundManager::GetInstances() const
{
    const std::scoped_lock lock(m_mutex);
    return m_playing;
}

void TSoundManager::SetInstanceOwner(TSoundInstance& instance, const std::shared_ptr<TSound>& sound)
{
    if (sound) {
        instance.SetOwner(sound);
    }
}

void TSoundManager::QueueEvent(TSoundEvent event)
{
    const std::scoped_lock lock(m_mutex);
    m_events.push_back(std::move(event));
}

void TSoundManager::DispatchEvents()
{
    std::vector<TSoundEvent> events;
    {
        const std::scoped_lock lock(m_mutex);
        events.swap(m_events);
    }
    for (TSoundEvent& event : events) {
        if (!event.instance || !event.instance->GetSound() || !event.listener) {
            continue;
        }
        if (event.delay == 0) {
            event.listener->OnNextSource(*event.instance);
        } else if (event.instance->GetTime() >= event.delay) {
            event.listener->OnFinished(*event.instance);
        } else {
            QueueEvent(std::move(event));
        }
    }
}

void TSoundManager::ServicePlaying()
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_playing, [](const auto& instance) { return instance->IsDonePlaying(); });
    ApplyVolumes();
    for (const auto& instance : m_playing) {
        instance->Update();
    }
}

void TSoundManager::Advance(uint32_t milliseconds, std::vector<float>* recording)
{
    while (milliseconds > 0) {
        const auto untilService = static_cast<uint32_t>(kServicePeriodMs - m_mixedMs % kServicePeriodMs);
        const uint32_t slice = std::min(milliseconds, untilService);
        RunMixer(slice, recording);
        if (slice == untilService) {
            ServicePlaying();
        }
        milliseconds -= slice;
    }
}

void TSoundManager::OpenDevice()
{
    const auto render = [this](std::span<float> block) { m_mixer->Mix(block); };
    m_device = std::make_unique<AudioDevice>(TMixer::kSampleRate, render);
    if (!m_device->IsOpen()) {
        Log("Warning: The sound device could not be opened: %s", m_device->GetError());
        m_device.reset();
    }
}

void TSoundManager::ApplyVolumes()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& instance : m_playing) {
        instance->SetVolume(GetEffectiveVolume(instance->GetGroup()));
    }
}

void TSoundManager::RunMixer(uint32_t milliseconds, std::vector<float>* recording)
{
    // A millisecond is not a whole number of frames, so count from the start to lose no fractions.
    const auto framesIn = [](uint64_t time) { return time * TMixer::kSampleRate / 1000; };
    const size_t frameCount = framesIn(m_mixedMs + milliseconds) - framesIn(m_mixedMs);
    m_mixedMs += milliseconds;

    if (!recording) {
        m_mixer->Skip(frameCount);
        return;
    }
    const size_t start = recording->size();
    recording->resize(start + frameCount * TMixer::kChannels);
    m_mixer->Mix(std::span(*recording).subspan(start));
}

} // namespace TF50
