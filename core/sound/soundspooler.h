#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>

namespace TF50 {

class TSound;
class TSoundDataSource;
class TSoundEventListener;
class TSoundInstance;

/// The queue of sounds that one playing reads, one after another, and its place in the first of them.
/// It holds no lock.
class TSoundSpooler {
public:
    struct Filled {
        size_t byteCount = 0;
        bool hasMore = false;
    };

    /// All sounds of a queue must be loaded and have the same sample rate and channels.
    void Enqueue(const std::shared_ptr<TSound>& sound);
    void Clear();
    void Rewind() { m_position = 0; }

    void SetOwnerInstance(std::weak_ptr<TSoundInstance> instance) { m_instance = std::move(instance); }
    /// The listener must outlive the playing and its queued events.
    void SetListener(TSoundEventListener* listener) { m_listener = listener; }

    /// Both are 0 when the queue is empty.
    int GetSampleRate() const;
    int GetChannels() const;
    /// In seconds.
    double TotalDuration() const;

    /// Reads on, and fills with silence what the sounds leave over. Looping repeats the current sound.
    Filled Fill(std::span<std::byte> destination, bool looping);

private:
    struct Entry {
        std::shared_ptr<TSound> sound;
        std::shared_ptr<TSoundDataSource> source;
    };

    void MoveToNextEntry();

    std::deque<Entry> m_entries;
    uint64_t m_position = 0;
    TSoundEventListener* m_listener = nullptr;
    std::weak_ptr<TSoundInstance> m_instance;
};

} // namespace TF50
