#pragma once

#include "core/platform/display.h"
#include "core/platform/movie/moviereader.h"

#include <memory>

namespace TF50 {

/// The pictures of an SWF file's video stream, in the order of time.
class VideoDecoder {
public:
    /// Stands at the first picture; null when the file has none that can be decoded.
    static std::unique_ptr<VideoDecoder> Open(MovieReader reader);

    virtual ~VideoDecoder() = default;

    virtual PixelSize GetSize() const = 0;
    /// Moves on to the picture that is due at this time of the movie. False when that is still the same one.
    virtual bool AdvanceTo(uint32_t milliseconds) = 0;
    /// Whether the present picture is the last, and has had its time by then.
    virtual bool IsOverAt(uint32_t milliseconds) const = 0;
    /// Writes the picture, scaled to that size, as 0xAARRGGBB pixels in rows `pitch` pixels apart.
    virtual void CopyPicture(void* pixels, PixelSize size, int pitch) = 0;
};

} // namespace TF50
