#pragma once

#include "core/sound/soundevent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace TF50 {

class AudioDevice;
class TMixer;
class TSound;
class TSoundInstance;
class TSoundThread;

/// Owns the sound output and everything that is playing, and keeps the master and group volumes.
/// Volumes run from 0 (silence) to 1 (full level). Unless noted, it is called on the main thread.
class TSoundManager {
public:
    /// Every group when pausing and stopping; the master volume in GetGroupVolume.
    static constexpr int kAllGroups = -1;
    static constexpr int kNoGroup = 0;
    static constexpr int kEffectsGroup = 1000;
    static constexpr int kMusicGroup = 1001;
    static constexpr int kMovieGroup = 1002;

    /// The time between two calls of ServicePlaying.
    static constexpr uint32_t kServicePeriodMs = 30;

    enum class Output {
        Device, ///< The sound device and the sound thread. Without a device, sounds play on unheard.
        Manual, ///< Neither of them: sounds move on only in Advance.
    };

    /// Create it after the asset manager, which it teaches to load sounds.
    explicit TSoundManager(Output output = Output::Device);
    ~TSoundManager();

    TSoundManager(const TSoundManager&) = delete;
    TSoundManager& operator=(const TSoundManager&) = delete;

    /// Null before start-up and after shutdown.
    static TSoundManager* Instance();

    /// False when a sound device was wanted and none could be opened.
    bool HasOutput() const;

    /// Sets the master volume.
    void SetVolume(float volume);
    void SetGroupVolume(int group, float volume);
    /// Like GetEffectiveVolume, but kAllGroups always gives the master volume.
    float GetGroupVolume(int group) const;
    /// The master volume times the group's, which is 1 until it is set.
    float GetEffectiveVolume(int group) const;

    void StopSound(const std::shared_ptr<TSound>& sound);
    void StopGroup(int group);
    void PauseSound(bool pause, const std::shared_ptr<TSound>& sound);
    void PauseGroup(bool pause, int group);

    /// Holds every playing, and those started meanwhile, independently of their being paused.
    void SetMuteAll(bool mute);
    bool IsMuteAll() const { return m_muteAll; }

    /// Keeps the instance alive and serviced until it is done.
    void AddInstance(std::shared_ptr<TSoundInstance> instance);
    /// The playings that have not been found done yet, oldest first.
    std::vector<std::shared_ptr<TSoundInstance>> GetInstances() const;
    /// Makes `sound` the one that the instance belongs to. Any thread may call it.
    void SetInstanceOwner(TSoundInstance& instance, const std::shared_ptr<TSound>& sound);

    /// Any thread may call it.
    void QueueEvent(TSoundEvent event);
    /// Tells the listeners of the queued events that are due.
    void DispatchEvents();

    /// The sound thread's pass: drops what is done, moves fades on and refills the buffers.
    void ServicePlaying();

    /// Stands in for the sound device: mixes and services for this long. Only for Output::Manual, and for the
    /// sound thread when there is no device. What would be heard is appended to `recording`, if any,
    /// in the mixer's format.
    void Advance(uint32_t milliseconds, std::vector<float>* recording = nullptr);

    const std::shared_ptr<TMixer>& GetMixer() const { return m_mixer; }

private:
    void OpenDevice();
    void ApplyVolumes();
    void RunMixer(uint32_t milliseconds, std::vector<float>* recording);

    /// Taken before any lock of an instance, and never by the audio device's thread.
    mutable std::recursive_mutex m_mutex;
    std::vector<std::shared_ptr<TSoundInstance>> m_playing;
    std::vector<TSoundEvent> m_events;
    float m_masterVolume = 1.0f;
    std::map<int, float> m_groupVolumes;
    bool m_muteAll = false;

    const Output m_output;
    const std::shared_ptr<TMixer> m_mixer;
    /// How long the mixer has run without a device.
    uint64_t m_mixedMs = 0;
    std::unique_ptr<AudioDevice> m_device;
    std::unique_ptr<TSoundThread> m_thread;
};

} // namespace TF50
