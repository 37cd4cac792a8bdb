#pragma once

#include "core/platform/movie/moviereader.h"

#include <memory>

namespace TF50 {

/// The sound of an SWF file as interleaved 16-bit samples, in one format whatever the file's.
class AudioDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null when the file has no sound that can be decoded.
    static std::unique_ptr<AudioDecoder> Open(MovieReader reader);

    virtual ~AudioDecoder() = default;

    /// Delivers the next bytes and gives their number. Fewer than asked for means that the sound ends there.
    virtual size_t Read(std::span<std::byte> destination) = 0;
};

} // namespace TF50
