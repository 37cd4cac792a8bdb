#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace TF50 {

/// The default sound output. While it is open, a thread of the system asks it for samples.
class AudioDevice {
public:
    /// Fills the whole span with interleaved left and right samples from -1 to 1. It must not block.
    using Renderer = std::function<void(std::span<float>)>;

    /// Starts playing at once, if it can be opened.
    AudioDevice(int sampleRate, Renderer renderer);

    /// Returns only after the last call of the renderer has ended.
    ~AudioDevice();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return m_id != 0; }
    /// Why it is not open.
    const std::string& GetError() const { return m_error; }

private:
    static void Render(void* device, uint8_t* bytes, int byteCount);

    Renderer m_renderer;
    bool m_subsystemStarted = false;
    uint32_t m_id = 0;
    std::string m_error;
};

} // namespace TF50
