#pragma once

#include "core/platform/movie/moviereader.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace TF50 {

/// Owns an FFmpeg object whose free function takes the address of the pointer.
template <class T, void (*Free)(T**)>
struct AvDeleter {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using AvPointer = std::unique_ptr<T, AvDeleter<T, Free>>;

using AvFrame = AvPointer<AVFrame, av_frame_free>;

/// The decoded frames of the first video or sound stream of an SWF file, from its start to its end.
class MovieStream {
public:
    MovieStream(MovieReader reader, AVMediaType type);
    MovieStream(const MovieStream&) = delete;
    MovieStream& operator=(const MovieStream&) = delete;

    /// Null at the end, and from the start when there is no such stream. Damaged packets are skipped.
    AvFrame DecodeFrame();
    /// The unit of the frames' time stamps, known once there has been a frame.
    AVRational GetTimeBase() const { return m_stream->time_base; }

private:
    static int ReadBytes(void* stream, uint8_t* buffer, int size);
    static void FreeInput(AVIOContext** input);

    bool OpenFile();
    bool OpenCodec(const AVStream& stream);
    bool SendPacket();

    const MovieReader m_reader;
    const AVMediaType m_type;
    AvPointer<AVIOContext, FreeInput> m_input;
    AvPointer<AVFormatContext, avformat_close_input> m_file;
    AvPointer<AVCodecContext, avcodec_free_context> m_codec;
    const AVStream* m_stream = nullptr;
    bool m_hasPackets = false;
};

} // namespace TF50
