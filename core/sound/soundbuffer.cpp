#include "core/sound/soundbuffer.h"

#include "core/sound/mixer.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

namespace TF50 {
namespace {

static_assert(std::endian::native == std::endian::little, "PCM bytes are copied into samples as they are");

constexpr float kFullScale = 32768.0f;
constexpr float kAttenuationPerDecade = 2000.0f;
constexpr uint64_t kWholeFrame = TMixer::kSampleRate;

// Starting this far ahead pulls the ring's first frame into the window's second place.
constexpr uint64_t kStartPhase = 3 * kWholeFrame;

// A sudden change of gain clicks, so it glides: over the whole range in 5 ms.
constexpr float kGainStepPerFrame = 1.0f / (0.005f * TMixer::kSampleRate);

float GainOf(int attenuation)
{
    if (attenuation <= TSoundBuffer::kSilence) {
        return 0.0f;
    }
    return std::pow(10.0f, static_cast<float>(std::min(attenuation, 0)) / kAttenuationPerDecade);
}

/// The Catmull-Rom curve through four samples, the fraction `t` of the way from `b` to `c`.
float Interpolate(float a, float b, float c, float d, float t)
{
    const float cubic = 3.0f * (b - c) + d - a;
    const float quadratic = 2.0f * a - 5.0f * b + 4.0f * c - d;
    return b + 0.5f * t * (c - a + t * (quadratic + t * cubic));
}

} // namespace

TSoundBuffer::TSoundBuffer(std::shared_ptr<TMixer> mixer, size_t byteCount, int sampleRate, int channels)
    : m_mixer(std::move(mixer)), m_sampleRate(static_cast<uint64_t>(sampleRate)),
      m_channels(static_cast<size_t>(channels)), m_samples(byteCount / sizeof(int16_t)), m_phase(kStartPhase)
{
    const std::scoped_lock lock(m_mixer->m_mutex);
    m_mixer->m_buffers.push_back(this);
}

TSoundBuffer::~TSoundBuffer()
{
    const std::scoped_lock lock(m_mixer->m_mutex);
    std::erase(m_mixer->m_buffers, this);
}

void TSoundBuffer::Play()
{
    const std::scoped_lock lock(m_mixer->m_mutex);
    m_playing = true;
}

void TSoundBuffer::Stop()
{
    const std::scoped_lock lock(m_mixer->m_mutex);
    m_playing = false;
}

void TSoundBuffer::SetAttenuation(int attenuation)
{
    const std::scoped_lock lock(m_mixer->m_mutex);
    m_targetGain = GainOf(attenuation);
    if (!m_playing) {
        m_gain = m_targetGain;
    }
}

size_t TSoundBuffer::GetCursor() const
{
    const std::scoped_lock lock(m_mixer->m_mutex);
    return m_cursor * sizeof(int16_t);
}

void TSoundBuffer::Write(size_t offset, std::span<const std::byte> pcm)
{
    const std::scoped_lock lock(m_mixer->m_mutex);
    const std::span<std::byte> ring = std::as_writable_bytes(std::span(m_samples));
    assert(offset + pcm.size() <= ring.size());
    std::memcpy(ring.data() + offset, pcm.data(), pcm.size());
}

void TSoundBuffer::AddTo(std::span<float> output)
{
    if (!m_playing) {
        return;
    }
    for (size_t i = 0; i + 1 < output.size(); i += TMixer::kChannels) {
        const Frame frame = Resample();
        m_gain = std::clamp(m_targetGain, m_gain - kGainStepPerFrame, m_gain + kGainStepPerFrame);
        output[i] += frame.left * m_gain;
        output[i + 1] += frame.right * m_gain;
    }
}

void TSoundBuffer::Skip(size_t frameCount)
{
    if (!m_playing) {
        return;
    }
    m_gain = m_targetGain;
    m_phase += frameCount * m_sampleRate;

    // The last few frames are left for Resample to read, so that the window is whole when mixing goes on.
    const uint64_t dueFrames = m_phase / kWholeFrame;
    const uint64_t skippedFrames = dueFrames - std::min<uint64_t>(dueFrames, m_window.size());
    m_phase -= skippedFrames * kWholeFrame;
    m_cursor = (m_cursor + skippedFrames * m_channels) % m_samples.size();
}

float TSoundBuffer::ReadSample()
{
    const float sample = static_cast<float>(m_samples[m_cursor]) / kFullScale;
    if (++m_cursor == m_samples.size()) {
        m_cursor = 0;
    }
    return sample;
}

TSoundBuffer::Frame TSoundBuffer::ReadFrame()
{
    if (m_channels == TMixer::kChannels) {
        const float left = ReadSample();
        return {left, ReadSample()};
    }
    // Any other layout is heard in the middle.
    float sum = 0.0f;
    for (size_t channel = 0; channel < m_channels; ++channel) {
        sum += ReadSample();
    }
    const float mean = sum / static_cast<float>(m_channels);
    return {mean, mean};
}

TSoundBuffer::Frame TSoundBuffer::Resample()
{
    for (; m_phase >= kWholeFrame; m_phase -= kWholeFrame) {
        m_window = {m_window[1], m_window[2], m_window[3], ReadFrame()};
    }
    const float t = static_cast<float>(m_phase) / static_cast<float>(kWholeFrame);
    m_phase += m_sampleRate;

    const auto& [a, b, c, d] = m_window;
    return {Interpolate(a.left, b.left, c.left, d.left, t),
            Interpolate(a.right, b.right, c.right, d.right, t)};
}

} // namespace TF50
