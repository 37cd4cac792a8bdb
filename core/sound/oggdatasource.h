#pragma once

#include "core/sound/sounddatasource.h"

namespace TF50 {

/// Decodes Ogg Vorbis as it is read, from the open file or from a copy of the file in memory.
class TOggDataSource final : public TSoundDataSource {
public:
    TOggDataSource();
    ~TOggDataSource() override;

    /// Call it once. The name may lack its ".ogg". A damaged file is logged, a missing one is not.
    bool Open(const TString& fileName, SoundStorage storage);

    /// Damage that the decoder cannot skip is logged, and ends the sound.
    size_t Read(std::span<std::byte> destination, uint64_t offset) override;
    uint64_t GetLength() const override { return m_length; }
    int GetSampleRate() const override { return m_sampleRate; }
    int GetChannels() const override { return m_channels; }
    double GetDuration() const override { return m_duration; }

private:
    class Decoder;

    size_t GetFrameSize() const;
    size_t DecodeFrames(std::span<std::byte> destination, uint64_t offset);
    void ReportDamage();

    std::unique_ptr<Decoder> m_decoder;
    TString m_fileName;
    int m_sampleRate = 0;
    int m_channels = 0;
    double m_duration = 0.0;
    uint64_t m_length = 0;
    uint64_t m_position = 0;
    bool m_damageReported = false;
};

/// Gives an Ogg source or, for an in-memory sound that is short, the whole sound decoded.
class TOggDataSourceBuilder final : public TSoundDataSourceBuilder {
public:
    std::shared_ptr<TSoundDataSource> Create(const TString& fileName, SoundStorage storage) const override;
};

} // namespace TF50
