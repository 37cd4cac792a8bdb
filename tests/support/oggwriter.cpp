#include "tests/support/oggwriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace TF50::Test {
namespace {

constexpr float kQuality = 0.8f;
constexpr long kFramesPerWrite = 4096;

class Encoder {
public:
    Encoder(int sampleRate, int channels)
    {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, channels, sampleRate, kQuality) != 0) {
            throw std::invalid_argument("Vorbis cannot encode this format");
        }
        vorbis_analysis_init(&m_analysis, &m_info);
        vorbis_block_init(&m_analysis, &m_block);
        ogg_stream_init(&m_stream, 1);
        WriteHeaders();
    }

    ~Encoder()
    {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_analysis);
        vorbis_info_clear(&m_info);
    }

    void Write(const Signal& signal, long firstFrame, int frameCount)
    {
        float** samples = vorbis_analysis_buffer(&m_analysis, frameCount);
        for (int channel = 0; channel < m_info.channels; ++channel) {
            for (int frame = 0; frame < frameCount; ++frame) {
                samples[channel][frame] =
                    signal(static_cast<double>(firstFrame + frame) / m_info.rate, channel);
            }
        }
        Submit(frameCount);
    }

    std::string Finish()
    {
        Submit(0);
        return std::move(m_file);
    }

private:
    void WriteHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&m_stream, &header);
        }
        vorbis_comment_clear(&comment);
        FlushPages();
    }

    void Submit(int frameCount)
    {
        vorbis_analysis_wrote(&m_analysis, frameCount);
        while (vorbis_analysis_blockout(&m_analysis, &m_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_block, &packet);
            ogg_stream_packetin(&m_stream, &packet);
        }
        FlushPages();
    }

    void FlushPages()
    {
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) {
            m_file.append(page.header, page.header + page.header_len);
            m_file.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_dsp_state m_analysis;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_file;
};

} // namespace

Signal Sine(double hertz, float amplitude)
{
    return [=](double seconds, int /*channel*/) {
        return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * seconds));
    };
}

std::string EncodeOgg(const OggSound& sound)
{
    Encoder encoder(sound.sampleRate, sound.channels);
    const long frameCount = std::lround(sound.seconds * sound.sampleRate);
    for (long frame = 0; frame < frameCount; frame += kFramesPerWrite) {
        encoder.Write(sound.signal, frame, static_cast<int>(std::min(kFramesPerWrite, frameCount - frame)));
    }
    return encoder.Finish();
}

} // namespace TF50::Test
