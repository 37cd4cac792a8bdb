#pragma once

#include "core/foundation/tstring.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace TF50 {

class TClock;
class TSound;
class TSoundInstanceData;

/// One playing of a sound, made by TSound::Play. A handle may be kept after the playing has ended: it then
/// holds no buffer, and nothing brings it back.
class TSoundInstance : public std::enable_shared_from_this<TSoundInstance> {
public:
    /// The sound must be loaded, and the sound manager must exist.
    TSoundInstance(const std::shared_ptr<TSound>& sound, bool loop);
    ~TSoundInstance();

    /// Ends the playing for good.
    void Kill(float fadeOutSeconds = 0.0f);
    /// Only pausing fades; resuming is immediate.
    void SetPaused(bool pause, float fadeSeconds = 0.0f);
    /// Holds the playing like a pause, but under a flag of its own.
    void SetMuted(bool mute);

    bool IsPaused() const { return m_paused; }
    bool IsLooping() const { return m_looping; }
    /// With the setting "warnondeadsound", this also kills a grouped or looping playing whose sound is gone.
    bool IsDonePlaying();
    int GetGroup() const;
    std::shared_ptr<TSound> GetSound() const;
    /// How many milliseconds it has been playing.
    uint32_t GetTime() const;

    // The rest is for TSound and the sound manager.

    /// Lets the instance's stream refer back to it.
    void AttachSelf();
    void Start(float fadeInSeconds);
    /// The manager sets this on every pass, from the master and group volumes.
    void SetVolume(float volume);
    /// Refills the buffer; sound thread only.
    void Update();
    void SetOwner(const std::shared_ptr<TSound>& sound);

private:
    void PauseClock(bool pause);

    bool m_paused = false;
    bool m_muted = false;
    std::atomic<bool> m_stopped = false;
    const bool m_looping;
    const int m_group;
    const std::shared_ptr<TClock> m_clock;

    /// With "warnondeadsound" the owner is held weakly, to find sounds that nobody is left to stop.
    const bool m_watchesOwner;
    const TString m_soundName;
    mutable std::mutex m_ownerMutex;
    std::weak_ptr<TSound> m_weakOwner;
    std::shared_ptr<TSound> m_strongOwner;
    std::atomic<bool> m_ownerLossNoticed = false;

    const std::unique_ptr<TSoundInstanceData> m_data;
};

} // namespace TF50
