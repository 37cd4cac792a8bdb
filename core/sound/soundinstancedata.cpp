#include "core/sound/soundinstancedata.h"

#include "core/foundation/log.h"
#include "core/sound/soundmanager.h"

#include <algorithm>

namespace TF50 {
namespace {

constexpr size_t kBufferSize = 0x80000;
constexpr size_t kHalfSize = kBufferSize / 2;

// The volumes between 1 and 0 are spread evenly over 50 dB.
constexpr float kAttenuationRange = -5000.0f;

int AttenuationOf(float volume)
{
    if (volume > 0.0f) {
        return static_cast<int>(kAttenuationRange * (1.0f - std::min(volume, 1.0f)));
    }
    return TSoundBuffer::kSilence;
}

/// Where every playing decodes to. Only the service pass uses it, under the sound manager's mutex.
std::span<std::byte> StagingBlock()
{
    alignas(int16_t) static std::array<std::byte, kHalfSize> block;
    return block;
}

} // namespace

TSoundInstanceData::TSoundInstanceData(const std::shared_ptr<TSound>& sound, bool looping)
    : m_looping(looping)
{
    const TSoundManager& manager = *TSoundManager::Instance();
    if (!manager.HasOutput()) {
        Log("Warning: No DirectSound handle found. No sound device on system?");
    }
    m_spooler.Enqueue(sound);
    m_buffer.emplace(manager.GetMixer(), kBufferSize, m_spooler.GetSampleRate(), m_spooler.GetChannels());
}

void TSoundInstanceData::SetOwnerInstance(std::weak_ptr<TSoundInstance> instance)
{
    const std::scoped_lock lock(m_mutex);
    m_spooler.SetOwnerInstance(std::move(instance));
}

void TSoundInstanceData::Play(bool restart, float fadeInSeconds)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_buffer) {
        return;
    }
    StartFade(TSoundFade::Kind::In, fadeInSeconds);
    ApplyVolume();
    if (restart) {
        m_spooler.Rewind();
    }
    m_playing = true;
}

void TSoundInstanceData::Pause(bool pause, float fadeSeconds)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_buffer) {
        return;
    }
    if (pause) {
        StartFade(TSoundFade::Kind::Pause, fadeSeconds);
        if (!m_fade) {
            Halt();
        }
        return;
    }
    m_fade.reset();
    ApplyVolume();
    m_playing = true;
    if (!m_needsKick) {
        m_buffer->Play();
    }
}

void TSoundInstanceData::Stop(float fadeOutSeconds)
{
    const std::scoped_lock lock(m_mutex);
    StartFade(TSoundFade::Kind::Stop, fadeOutSeconds);
    if (!m_fade || !m_playing) {
        Finish();
    }
}

void TSoundInstanceData::SetVolume(float volume)
{
    const std::scoped_lock lock(m_mutex);
    m_volume = volume;
    if (!m_buffer) {
        return;
    }
    ApplyVolume();
    if (!m_fade || !m_fade->IsFinished()) {
        return;
    }
    const TSoundFade::Kind kind = m_fade->GetKind();
    m_fade.reset();
    if (kind == TSoundFade::Kind::Stop) {
        Finish();
    } else if (kind == TSoundFade::Kind::Pause) {
        Halt();
    }
}

void TSoundInstanceData::Update()
{
    const std::scoped_lock lock(m_mutex);
    if (!m_playing) {
        return;
    }
    if (m_needsKick) {
        m_needsKick = false;
        Refill(Half::First);
        m_buffer->Play();
        return;
    }
    const Half idle = GetIdleHalf();
    if (idle == m_lastFilled) {
        return;
    }
    if (m_endHalf == m_lastFilled) {
        Finish(); // The cursor has left the tail behind.
        return;
    }
    Refill(idle);
}

bool TSoundInstanceData::IsDone() const
{
    const std::scoped_lock lock(m_mutex);
    return !m_buffer;
}

void TSoundInstanceData::StartFade(TSoundFade::Kind kind, float seconds)
{
    m_fade.reset();
    if (seconds > 0.0f) {
        m_fade.emplace(kind, seconds);
    }
}

void TSoundInstanceData::ApplyVolume()
{
    m_buffer->SetAttenuation(AttenuationOf(m_volume * (m_fade ? m_fade->GetFactor() : 1.0f)));
}

void TSoundInstanceData::Halt()
{
    m_buffer->Stop();
    m_playing = false;
}

void TSoundInstanceData::Finish()
{
    m_playing = false;
    m_fade.reset();
    m_buffer.reset();
    m_spooler.Clear();
}

TSoundInstanceData::Half TSoundInstanceData::GetIdleHalf() const
{
    return m_buffer->GetCursor() < kHalfSize ? Half::Second : Half::First;
}

void TSoundInstanceData::Refill(Half half)
{
    const std::span<std::byte> block = StagingBlock();
    const TSoundSpooler::Filled filled = m_spooler.Fill(block, m_looping);
    if (filled.byteCount == 0 && !filled.hasMore) {
        m_endHalf = half;
    }
    m_buffer->Write(half == Half::First ? 0 : kHalfSize, block);
    m_lastFilled = half;
}

} // namespace TF50
