#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace TF50 {

class TMixer;

/// One voice of the mixer: a ring of 16-bit samples that plays round and round, at its own rate and volume,
/// while its owner rewrites the part that is not being heard. Any thread may call it.
class TSoundBuffer {
public:
    /// Attenuations are in hundredths of a decibel, from 0 (full level) down to this one, which is silence.
    static constexpr int kSilence = -10000;

    /// A silent, stopped ring of `byteCount` bytes.
    TSoundBuffer(std::shared_ptr<TMixer> mixer, size_t byteCount, int sampleRate, int channels);
    ~TSoundBuffer();

    TSoundBuffer(const TSoundBuffer&) = delete;
    TSoundBuffer& operator=(const TSoundBuffer&) = delete;

    /// Plays on from the cursor.
    void Play();
    /// Leaves the cursor where it is.
    void Stop();
    void SetAttenuation(int attenuation);

    /// The offset of the next byte that the mixer reads.
    size_t GetCursor() const;
    void Write(size_t offset, std::span<const std::byte> pcm);

private:
    friend class TMixer;

    struct Frame {
        float left = 0.0f;
        float right = 0.0f;
    };

    // The mixer calls these two with its mutex held.
    void AddTo(std::span<float> output);
    void Skip(size_t frameCount);

    float ReadSample();
    Frame ReadFrame();
    Frame Resample();

    const std::shared_ptr<TMixer> m_mixer;
    const uint64_t m_sampleRate;
    const size_t m_channels;
    std::vector<int16_t> m_samples;
    size_t m_cursor = 0;
    bool m_playing = false;

    /// The frames around the playing position, which lies between the middle two.
    std::array<Frame, 4> m_window{};
    /// How far that position is past the second frame, in 1 / TMixer::kSampleRate of a frame.
    uint64_t m_phase;

    float m_gain = 1.0f;
    float m_targetGain = 1.0f;
};

} // namespace TF50
