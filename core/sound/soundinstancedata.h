#pragma once

#include "core/sound/soundbuffer.h"
#include "core/sound/soundfade.h"
#include "core/sound/soundspooler.h"

#include <mutex>
#include <optional>

namespace TF50 {

/// The stream of one playing: a buffer used as two halves, of which one is refilled while the other is heard.
/// The main thread and the sound thread both call it.
class TSoundInstanceData {
public:
    TSoundInstanceData(const std::shared_ptr<TSound>& sound, bool looping);

    void SetOwnerInstance(std::weak_ptr<TSoundInstance> instance);

    /// It becomes audible at the next Update.
    void Play(bool restart, float fadeInSeconds);
    void Pause(bool pause, float fadeSeconds);
    void Stop(float fadeOutSeconds);
    /// Also moves a fade on, and ends it when its time is up.
    void SetVolume(float volume);
    /// Refills the half that is due, if any.
    void Update();

    bool IsDone() const;

private:
    enum class Half { None, First, Second };

    // These expect the mutex to be held.
    void StartFade(TSoundFade::Kind kind, float seconds);
    void ApplyVolume();
    void Halt();
    void Finish();
    Half GetIdleHalf() const;
    void Refill(Half half);

    mutable std::mutex m_mutex;
    TSoundSpooler m_spooler;
    const bool m_looping;
    float m_volume = 1.0f;
    std::optional<TSoundFade> m_fade;

    /// Empty once the playing is done.
    std::optional<TSoundBuffer> m_buffer;
    bool m_playing = false;
    /// Nothing has been put into the buffer yet: the next Update does that and starts it.
    bool m_needsKick = true;
    Half m_lastFilled = Half::None;
    /// The half that follows the sound's tail and holds only silence.
    Half m_endHalf = Half::None;
};

} // namespace TF50
