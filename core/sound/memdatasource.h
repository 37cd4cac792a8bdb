#pragma once

#include "core/sound/sounddatasource.h"

#include <vector>

namespace TF50 {

/// A sound held fully decoded, so that playing it again costs no decoding.
class TMemDataSource final : public TSoundDataSource {
public:
    /// Decodes all of `source`, and does not keep it.
    explicit TMemDataSource(TSoundDataSource& source);

    size_t Read(std::span<std::byte> destination, uint64_t offset) override;
    uint64_t GetLength() const override { return m_pcm.size(); }
    int GetSampleRate() const override { return m_sampleRate; }
    int GetChannels() const override { return m_channels; }
    double GetDuration() const override { return m_duration; }

private:
    std::vector<std::byte> m_pcm;
    int m_channels;
    int m_sampleRate;
    double m_duration;
};

} // namespace TF50
