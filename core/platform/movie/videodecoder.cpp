#include "core/platform/movie/videodecoder.h"

#include "core/platform/movie/moviestream.h"

#include <utility>

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace TF50 {
namespace {

constexpr AVRational kMillisecond{1, 1000};
constexpr int kBytesPerPixel = 4;

void FreeScaler(SwsContext** scaler)
{
    sws_freeContext(*scaler);
}

class SwfVideoDecoder final : public VideoDecoder {
public:
    explicit SwfVideoDecoder(MovieReader reader)
        : m_stream(std::move(reader), AVMEDIA_TYPE_VIDEO), m_picture(m_stream.DecodeFrame()),
          m_next(m_stream.DecodeFrame())
    {
    }

    bool HasPicture() const { return m_picture != nullptr; }

    PixelSize GetSize() const override { return {m_picture->width, m_picture->height}; }

    bool AdvanceTo(uint32_t milliseconds) override
    {
        bool changed = false;
        while (m_next && TimeOf(m_next->best_effort_timestamp) <= milliseconds) {
            m_picture = std::exchange(m_next, m_stream.DecodeFrame());
            changed = true;
        }
        return changed;
    }

    bool IsOverAt(uint32_t milliseconds) const override
    {
        return !m_next && TimeOf(m_picture->best_effort_timestamp + 1) <= milliseconds;
    }

    void CopyPicture(void* pixels, PixelSize size, int pitch) override
    {
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), m_picture->width, m_picture->height,
                                            static_cast<AVPixelFormat>(m_picture->format), size.width,
                                            size.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr,
                                            nullptr));
        // The scaler works in whole vector registers, so it needs the padded rows of a frame of its own.
        const AvFrame converted(av_frame_alloc());
        if (m_scaler && converted && sws_scale_frame(m_scaler.get(), converted.get(), m_picture.get()) >= 0) {
            av_image_copy_plane(static_cast<uint8_t*>(pixels), pitch * kBytesPerPixel, converted->data[0],
                                converted->linesize[0], size.width * kBytesPerPixel, size.height);
        }
    }

private:
    /// The time stamps of an SWF file count its frames.
    int64_t TimeOf(int64_t frame) const { return av_rescale_q(frame, m_stream.GetTimeBase(), kMillisecond); }

    MovieStream m_stream;
    AvFrame m_picture;
    AvFrame m_next;
    AvPointer<SwsContext, FreeScaler> m_scaler;
};

} // namespace

} // namespace TF50

// The program finds the decoders by this name in the movie module.
extern "C" TF50::VideoDecoder* NuvraOpenVideoDecoder(TF50::MovieReader* reader)
{
    auto decoder = std::make_unique<TF50::SwfVideoDecoder>(std::move(*reader));
    return decoder->HasPicture() ? decoder.release() : nullptr;
}
