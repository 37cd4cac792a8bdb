#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TF50 {

class TFileData;

enum class FileMode { Read, Write };
enum class SeekOrigin { Current, Start, End };

/// A handle of a disk file, pack entry or memory file, opened by virtual name (see filesystem.h) and closed
/// when it is destroyed. Any thread may open files; a handle that is not open acts as an empty file.
class TFile {
public:
    TFile();
    ~TFile();
    TFile(TFile&&) noexcept;
    TFile& operator=(TFile&&) noexcept;

    /// Writing creates or replaces the file, and makes the folders on the way to it.
    bool Open(const TString& name, FileMode mode = FileMode::Read);
    /// False when something that was written did not reach the file.
    bool Close();
    bool IsOpen() const;

    /// Both return the number of bytes moved.
    size_t Read(void* buffer, size_t count);
    size_t Write(const void* data, size_t count);

    /// False, with the position unchanged, when the target lies outside the file.
    bool Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Start);
    size_t Tell() const;
    size_t GetSize() const;
    /// True once no byte is left to read.
    bool IsEof() const;

private:
    std::unique_ptr<TFileData> m_data;
    size_t m_position = 0;
};

/// An open file, or null.
std::unique_ptr<TFile> OpenFile(const TString& name, FileMode mode = FileMode::Read);

/// The whole content of a file; nothing when it is missing or unreadable.
std::optional<std::vector<uint8_t>> ReadFileBytes(const TString& name);
std::optional<std::string> ReadFileText(const TString& name);

/// Creates or replaces a file; true when all of the content arrived.
bool WriteFileBytes(const TString& name, std::span<const uint8_t> bytes);
bool WriteFileText(const TString& name, std::string_view text);

} // namespace TF50
