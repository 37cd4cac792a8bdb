#pragma once

#include "core/platform/movie/audiodecoder.h"
#include "core/sound/sounddatasource.h"

#include <limits>

namespace TF50 {

/// A movie's sound track for one playing. It is decoded as it is heard, so it can only be read from front to
/// back, and its length is not known until it ends.
class TMovieSoundSource final : public TSoundDataSource {
public:
    explicit TMovieSoundSource(std::unique_ptr<AudioDecoder> decoder) : m_decoder(std::move(decoder)) {}

    size_t Read(std::span<std::byte> destination, uint64_t) override { return m_decoder->Read(destination); }
    uint64_t GetLength() const override { return std::numeric_limits<int64_t>::max(); }
    int GetSampleRate() const override { return AudioDecoder::kSampleRate; }
    int GetChannels() const override { return AudioDecoder::kChannels; }
    double GetDuration() const override { return 0; }

private:
    const std::unique_ptr<AudioDecoder> m_decoder;
};

} // namespace TF50
