#include "core/sound/soundinstance.h"

#include "core/foundation/clock.h"
#include "core/foundation/log.h"
#include "core/foundation/settings.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstancedata.h"
#include "core/sound/soundmanager.h"

namespace TF50 {

TSoundInstance::TSoundInstance(const std::shared_ptr<TSound>& sound, bool loop)
    : m_looping(loop), m_group(sound->GetGroup()), m_clock(TClock::Create()),
      m_watchesOwner(GetSettingBool("warnondeadsound")), m_soundName(sound->GetFileName()),
      m_data(std::make_unique<TSoundInstanceData>(sound, loop))
{
    SetOwner(sound);
}

TSoundInstance::~TSoundInstance() = default;

void TSoundInstance::Kill(float fadeOutSeconds)
{
    m_stopped = true;
    m_data->Stop(fadeOutSeconds);
}

void TSoundInstance::SetPaused(bool pause, float fadeSeconds)
{
    if (m_stopped) {
        if (pause) {
            Kill(); // Cuts a fade-out short.
        }
        return;
    }
    if (pause == m_paused) {
        return;
    }
    m_paused = pause;
    if (!m_muted) {
        m_data->Pause(pause, fadeSeconds);
        PauseClock(pause);
    }
}

void TSoundInstance::SetMuted(bool mute)
{
    if (m_stopped) {
        if (mute) {
            Kill();
        }
        return;
    }
    if (mute == m_muted) {
        return;
    }
    m_muted = mute;
    if (!m_paused) {
        m_data->Pause(mute, 0.0f);
    }
    PauseClock(mute);
}

bool TSoundInstance::IsDonePlaying()
{
    const bool needsOwner = m_watchesOwner && (m_looping || GetGroup() != TSoundManager::kNoGroup);
    if (!needsOwner || GetSound()) {
        return m_data->IsDone();
    }
    // Every playing whose sound nobody holds any more is logged, even one that has ended by then; but only
    // once, as the owners of the handle ask as well as the sound thread.
    if (!m_ownerLossNoticed.exchange(true)) {
        Log("TSoundInstance[%p:%s]::IsDonePlaying() notices no owner - calls Kill.", static_cast<void*>(this),
            m_soundName);
        Kill();
    }
    return true;
}

int TSoundInstance::GetGroup() const
{
    const std::shared_ptr<TSound> sound = GetSound();
    return sound ? sound->GetGroup() : m_group;
}

std::shared_ptr<TSound> TSoundInstance::GetSound() const
{
    const std::scoped_lock lock(m_ownerMutex);
    return m_watchesOwner ? m_weakOwner.lock() : m_strongOwner;
}

uint32_t TSoundInstance::GetTime() const
{
    return m_clock->GetTime();
}

void TSoundInstance::AttachSelf()
{
    m_data->SetOwnerInstance(weak_from_this());
}

void TSoundInstance::Start(float fadeInSeconds)
{
    SetMuted(TSoundManager::Instance()->IsMuteAll());
    if (!m_muted) {
        m_data->Play(true, fadeInSeconds);
    }
    m_paused = false;
    m_clock->Reset();
    m_clock->Resume();
}

void TSoundInstance::SetVolume(float volume)
{
    m_data->SetVolume(volume);
}

void TSoundInstance::Update()
{
    m_data->Update();
}

void TSoundInstance::SetOwner(const std::shared_ptr<TSound>& sound)
{
    const std::scoped_lock lock(m_ownerMutex);
    if (m_watchesOwner) {
        m_weakOwner = sound;
    } else {
        m_strongOwner = sound;
    }
}

void TSoundInstance::PauseClock(bool pause)
{
    if (pause) {
        m_clock->Pause();
    } else {
        m_clock->Resume();
    }
}

} // namespace TF50
