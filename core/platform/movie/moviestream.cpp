#include "core/platform/movie/moviestream.h"

namespace TF50 {
namespace {

constexpr int kInputBufferSize = 32 * 1024;
/// A damaged file can claim any size of picture.
constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

} // namespace

MovieStream::MovieStream(MovieReader reader, AVMediaType type) : m_reader(std::move(reader)), m_type(type)
{
    av_log_set_level(AV_LOG_QUIET);
    m_hasPackets = OpenFile();
}

AvFrame MovieStream::DecodeFrame()
{
    AvFrame frame(av_frame_alloc());
    while (frame) {
        if (m_codec && avcodec_receive_frame(m_codec.get(), frame.get()) == 0) {
            return frame;
        }
        if (!m_hasPackets) {
            break;
        }
        m_hasPackets = SendPacket();
    }
    return nullptr;
}

int MovieStream::ReadBytes(void* stream, uint8_t* buffer, int size)
{
    const size_t count = static_cast<MovieStream*>(stream)->m_reader({buffer, static_cast<size_t>(size)});
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

void MovieStream::FreeInput(AVIOContext** input)
{
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

bool MovieStream::OpenFile()
{
    auto* const buffer = static_cast<uint8_t*>(av_malloc(kInputBufferSize));
    m_input.reset(buffer ? avio_alloc_context(buffer, kInputBufferSize, 0, this, ReadBytes, nullptr, nullptr)
                         : nullptr);
    if (!m_input) {
        av_free(buffer);
        return false;
    }
    // The format is never guessed: some would have FFmpeg open other files, or web addresses.
    const AVInputFormat* const format = av_find_input_format("swf");
    AVFormatContext* file = format ? avformat_alloc_context() : nullptr;
    if (!file) {
        return false;
    }
    file->pb = m_input.get();
    const bool opened = avformat_open_input(&file, nullptr, format, nullptr) == 0;
    m_file.reset(file); // already freed and null after a failure
    return opened;
}

bool MovieStream::OpenCodec(const AVStream& stream)
{
    const AVCodec* const codec = avcodec_find_decoder(stream.codecpar->codec_id);
    AvPointer<AVCodecContext, avcodec_free_context> context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0) {
        return false;
    }
    context->max_pixels = kMaxPixels;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        return false;
    }
    m_codec = std::move(context);
    m_stream = &stream;
    return true;
}

/// An SWF file has no list of its streams: each is found with its first packet.
bool MovieStream::SendPacket()
{
    const AvPointer<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (packet && av_read_frame(m_file.get(), packet.get()) == 0) {
        const AVStream& stream = *m_file->streams[packet->stream_index];
        if (!m_stream && stream.codecpar->codec_type == m_type && !OpenCodec(stream)) {
            return false;
        }
        if (&stream == m_stream) {
            avcodec_send_packet(m_codec.get(), packet.get());
            return true;
        }
        av_packet_unref(packet.get());
    }
    if (m_codec) {
        avcodec_send_packet(m_codec.get(), nullptr); // lets the codec hand over what it has held back
    }
    return false;
}

} // namespace TF50
