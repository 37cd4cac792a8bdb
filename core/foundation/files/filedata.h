#pragma once

#include "core/foundation/files/filelocation.h"

namespace TF50 {

/// The storage behind an open TFile, which keeps the position and keeps it within the size.
class TFileData {
public:
    /// Both give null when the system refuses.
    static std::unique_ptr<TFileData> OpenForReading(const TFileLocation& location);
    static std::unique_ptr<TFileData> OpenForWriting(const TFileLocation& location);

    virtual ~TFileData() = default;

    virtual size_t GetSize() const = 0;
    virtual size_t Read(size_t /*position*/, std::span<uint8_t> /*buffer*/) { return 0; }
    virtual size_t Write(size_t /*position*/, std::span<const uint8_t> /*bytes*/) { return 0; }
    /// True when everything written so far has arrived.
    virtual bool Flush() { return true; }
};

} // namespace TF50
