#include "core/sound/soundspooler.h"

#include "core/foundation/numeric.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"

#include <algorithm>

namespace TF50 {

void TSoundSpooler::Enqueue(const std::shared_ptr<TSound>& sound)
{
    m_entries.push_back({sound, sound->GetDataSource()});
}

void TSoundSpooler::Clear()
{
    m_entries.clear();
    m_position = 0;
}

int TSoundSpooler::GetSampleRate() const
{
    return m_entries.empty() ? 0 : m_entries.front().source->GetSampleRate();
}

int TSoundSpooler::GetChannels() const
{
    return m_entries.empty() ? 0 : m_entries.front().source->GetChannels();
}

double TSoundSpooler::TotalDuration() const
{
    double seconds = 0.0;
    for (const Entry& entry : m_entries) {
        seconds += entry.source->GetDuration();
    }
    return seconds;
}

TSoundSpooler::Filled TSoundSpooler::Fill(std::span<std::byte> destination, bool looping)
{
    size_t written = 0;
    while (written < destination.size() && !m_entries.empty()) {
        TSoundDataSource& source = *m_entries.front().source;
        const size_t wanted =
            std::min<uint64_t>(destination.size() - written, source.GetLength() - m_position);
        const size_t delivered = source.Read(destination.subspan(written, wanted), m_position);
        written += delivered;
        m_position += delivered;

        const bool sourceEnded = delivered < wanted || m_position == source.GetLength();
        if (!sourceEnded) {
            continue;
        }
        if (!looping) {
            MoveToNextEntry();
        } else if (m_position > 0) {
            Rewind();
        } else {
            break; // An empty sound would never fill anything, however often it repeats.
        }
    }
    std::ranges::fill(destination.subspan(written), std::byte{0});
    return {written, !m_entries.empty()};
}

void TSoundSpooler::MoveToNextEntry()
{
    const double endedSeconds = m_entries.front().source->GetDuration();
    m_entries.pop_front();
    Rewind();

    const std::shared_ptr<TSoundInstance> instance = m_instance.lock();
    if (!instance) {
        return;
    }
    TSoundManager& manager = *TSoundManager::Instance();
    if (!m_entries.empty()) {
        manager.SetInstanceOwner(*instance, m_entries.front().sound);
    }
    if (m_listener) {
        const uint32_t delay = m_entries.empty() ? Truncate<uint32_t>(endedSeconds * 1000.0) : 0;
        manager.QueueEvent({instance, m_listener, delay});
    }
}

} // namespace TF50
