#include "core/platform/audiodevice.h"

#include <SDL.h>

namespace TF50 {
namespace {

constexpr uint8_t kStereo = 2;
constexpr uint16_t kFramesPerBlock = 1024;

} // namespace

AudioDevice::AudioDevice(int sampleRate, Renderer renderer) : m_renderer(std::move(renderer))
{
    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kStereo;
    format.samples = kFramesPerBlock;
    format.callback = &AudioDevice::Render;
    format.userdata = this;

    m_subsystemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (m_subsystemStarted) {
        m_id = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }
    if (!IsOpen()) {
        m_error = SDL_GetError();
        return;
    }
    SDL_PauseAudioDevice(m_id, SDL_FALSE);
}

AudioDevice::~AudioDevice()
{
    if (IsOpen()) {
        SDL_CloseAudioDevice(m_id);
    }
    if (m_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Render(void* device, uint8_t* bytes, int byteCount)
{
    const size_t sampleCount = static_cast<size_t>(byteCount) / sizeof(float);
    static_cast<AudioDevice*>(device)->m_renderer({reinterpret_cast<float*>(bytes), sampleCount});
}

} // namespace TF50
