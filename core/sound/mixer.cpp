#include "core/sound/mixer.h"

#include "core/sound/soundbuffer.h"

#include <algorithm>

namespace TF50 {

void TMixer::Mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);
    {
        const std::scoped_lock lock(m_mutex);
        for (TSoundBuffer* buffer : m_buffers) {
            buffer->AddTo(output);
        }
    }
    for (float& sample : output) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void TMixer::Skip(size_t frameCount)
{
    const std::scoped_lock lock(m_mutex);
    for (TSoundBuffer* buffer : m_buffers) {
        buffer->Skip(frameCount);
    }
}

size_t TMixer::GetBufferCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_buffers.size();
}

} // namespace TF50
