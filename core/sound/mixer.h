#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace TF50 {

class TSoundBuffer;

/// Adds up the playing sound buffers into one stereo signal.
///
/// The audio device's thread calls Mix, so the mixer has a mutex of its own, which also guards its buffers.
/// Nobody decodes, reads a file or takes another lock while holding it.
class TMixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Overwrites `output` with the next interleaved left and right samples, from -1 to 1.
    void Mix(std::span<float> output);

    /// Lets the time of `frameCount` output frames pass unheard.
    void Skip(size_t frameCount);

    /// How many buffers exist, playing or not.
    size_t GetBufferCount() const;

private:
    friend class TSoundBuffer;

    mutable std::mutex m_mutex;
    std::vector<TSoundBuffer*> m_buffers;
};

} // namespace TF50
