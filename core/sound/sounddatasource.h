#pragma once

#include "core/foundation/tstring.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace TF50 {

/// Delivers a sound as interleaved 16-bit little-endian PCM, from any byte position. It holds no lock.
class TSoundDataSource {
public:
    static constexpr int kBytesPerSample = 2;

    virtual ~TSoundDataSource() = default;

    /// Gives the number of bytes delivered. Fewer than asked for means that the sound ends there.
    virtual size_t Read(std::span<std::byte> destination, uint64_t offset) = 0;

    /// In bytes of PCM.
    virtual uint64_t GetLength() const = 0;
    virtual int GetSampleRate() const = 0;
    virtual int GetChannels() const = 0;
    /// In seconds.
    virtual double GetDuration() const = 0;
};

/// Whether a sound's file is read while it plays, or once when it loads.
enum class SoundStorage { Streamed, InMemory };

/// Makes the data sources of one file type.
class TSoundDataSourceBuilder {
public:
    virtual ~TSoundDataSourceBuilder() = default;

    /// Gives null when the file is missing or damaged.
    virtual std::shared_ptr<TSoundDataSource> Create(const TString& fileName, SoundStorage storage) const = 0;
};

/// Hands files with this extension (without the dot) to `builder`, which must live as long as the process.
/// Call it during start-up only. "ogg" is there from the beginning.
void RegisterSoundDataSourceBuilder(const TString& extension, const TSoundDataSourceBuilder& builder);

/// A name without a registered extension is tried with each of them appended. Gives null on failure.
std::shared_ptr<TSoundDataSource> CreateSoundDataSource(const TString& fileName, SoundStorage storage);

/// The name itself if that file exists, else the name with the first registered extension that does, else "".
TString FindSoundFile(const TString& name);

} // namespace TF50
