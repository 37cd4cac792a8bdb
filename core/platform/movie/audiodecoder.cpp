#include "core/platform/movie/audiodecoder.h"

#include "core/platform/movie/moviestream.h"

#include <algorithm>

extern "C" {
#include <libswresample/swresample.h>
}

namespace TF50 {
namespace {

class SwfAudioDecoder final : public AudioDecoder {
public:
    explicit SwfAudioDecoder(MovieReader reader) : m_stream(std::move(reader), AVMEDIA_TYPE_AUDIO) {}

    size_t Read(std::span<std::byte> destination) override
    {
        size_t delivered = 0;
        while (delivered < destination.size() && (!m_unread.empty() || DecodeBlock())) {
            const size_t count = std::min(m_unread.size(), destination.size() - delivered);
            std::copy_n(m_unread.data(), count, destination.data() + delivered);
            m_unread = m_unread.subspan(count);
            delivered += count;
        }
        return delivered;
    }

    /// False at the end of the sound.
    bool DecodeBlock()
    {
        const AvFrame decoded = m_stream.DecodeFrame();
        m_block.reset(av_frame_alloc());
        if (!decoded || !m_block || !m_resampler) {
            return false;
        }
        m_block->format = AV_SAMPLE_FMT_S16;
        m_block->sample_rate = kSampleRate;
        av_channel_layout_default(&m_block->ch_layout, kChannels);
        if (swr_convert_frame(m_resampler.get(), m_block.get(), decoded.get()) < 0) {
            return false;
        }
        m_unread = {reinterpret_cast<const std::byte*>(m_block->data[0]),
                    static_cast<size_t>(m_block->nb_samples) * kChannels * sizeof(int16_t)};
        return true;
    }

private:
    MovieStream m_stream;
    const AvPointer<SwrContext, swr_free> m_resampler{swr_alloc()};
    AvFrame m_block;
    std::span<const std::byte> m_unread; // of the block
};

} // namespace

} // namespace TF50

// The program finds the decoders by this name in the movie module.
extern "C" TF50::AudioDecoder* NuvraOpenAudioDecoder(TF50::MovieReader* reader)
{
    auto decoder = std::make_unique<TF50::SwfAudioDecoder>(std::move(*reader));
    return decoder->DecodeBlock() ? decoder.release() : nullptr;
}
