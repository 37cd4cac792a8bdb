#include "core/foundation/files/filedata.h"

#include <algorithm>
#include <fstream>

namespace TF50 {

namespace {

/// Reads a stretch of a disk file: all of a loose file, or one entry of a pack.
class TDiskReader : public TFileData {
public:
    static std::unique_ptr<TFileData> Open(const std::filesystem::path& path, size_t offset, size_t size)
    {
        std::ifstream stream(path, std::ios::binary);
        return stream ? std::make_unique<TDiskReader>(std::move(stream), offset, size) : nullptr;
    }

    TDiskReader(std::ifstream stream, size_t offset, size_t size)
        : m_stream(std::move(stream)), m_offset(offset), m_size(size)
    {
    }

    size_t GetSize() const override { return m_size; }

    size_t Read(size_t position, std::span<uint8_t> buffer) override
    {
        // Seeking throws the stream's buffer away, so a run of small reads must not do it.
        const size_t start = m_offset + position;
        if (start != m_streamPosition || !m_stream) {
            m_stream.clear();
            m_stream.seekg(static_cast<std::streamoff>(start));
        }
        m_stream.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
        const auto count = static_cast<size_t>(m_stream.gcount());
        m_streamPosition = start + count;
        return count;
    }

private:
    std::ifstream m_stream;
    size_t m_offset;
    size_t m_size;
    size_t m_streamPosition = 0;
};

/// Writes a disk file. After one failure it refuses everything.
class TDiskWriter : public TFileData {
public:
    explicit TDiskWriter(std::ofstream stream) : m_stream(std::move(stream)) {}

    size_t GetSize() const override { return m_size; }
    bool Flush() override { return m_stream.flush().good(); }

    size_t Write(size_t position, std::span<const uint8_t> bytes) override
    {
        if (position != m_streamPosition) {
            m_stream.seekp(static_cast<std::streamoff>(position));
        }
        if (!m_stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes))) {
            return 0;
        }
        m_streamPosition = position + bytes.size();
        m_size = std::max(m_size, m_streamPosition);
        return bytes.size();
    }

private:
    std::ofstream m_stream;
    size_t m_size = 0;
    size_t m_streamPosition = 0;
};

/// Reads a block of the program's own data.
class TBlockReader : public TFileData {
public:
    explicit TBlockReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    size_t GetSize() const override { return m_bytes.size(); }

    size_t Read(size_t position, std::span<uint8_t> buffer) override
    {
        std::ranges::copy(m_bytes.subspan(position, buffer.size()), buffer.begin());
        return buffer.size();
    }

private:
    std::span<const uint8_t> m_bytes;
};

/// Reads a "buffer:" file.
class TBufferReader : public TFileData {
public:
    explicit TBufferReader(TMemoryBuffer buffer) : m_buffer(std::move(buffer)) {}

    size_t GetSize() const override { return m_buffer->size(); }

    size_t Read(size_t position, std::span<uint8_t> buffer) override
    {
        return TBlockReader(*m_buffer).Read(position, buffer);
    }

private:
    TMemoryBuffer m_buffer;
};

/// Writes a "buffer:" file.
class TBufferWriter : public TFileData {
public:
    explicit TBufferWriter(TMemoryBuffer buffer) : m_buffer(std::move(buffer)) {}

    size_t GetSize() const override { return m_buffer->size(); }

    size_t Write(size_t position, std::span<const uint8_t> bytes) override
    {
        m_buffer->resize(std::max(m_buffer->size(), position + bytes.size()));
        std::ranges::copy(bytes, m_buffer->data() + position);
        return bytes.size();
    }

private:
    TMemoryBuffer m_buffer;
};

std::unique_ptr<TFileData> OpenReader(const std::filesystem::path& path)
{
    std::error_code error;
    const size_t size = std::filesystem::file_size(path, error);
    return error ? nullptr : TDiskReader::Open(path, 0, size);
}

std::unique_ptr<TFileData> OpenReader(const TPackSlice& slice)
{
    return TDiskReader::Open(slice.pack, slice.offset, slice.size);
}

std::unique_ptr<TFileData> OpenReader(const TMemoryBuffer& buffer)
{
    return std::make_unique<TBufferReader>(buffer);
}

std::unique_ptr<TFileData> OpenReader(std::span<const uint8_t> bytes)
{
    return std::make_unique<TBlockReader>(bytes);
}

} // namespace

std::unique_ptr<TFileData> TFileData::OpenForReading(const TFileLocation& location)
{
    return std::visit([](const auto& where) { return OpenReader(where); }, location);
}

std::unique_ptr<TFileData> TFileData::OpenForWriting(const TFileLocation& location)
{
    if (const auto* buffer = std::get_if<TMemoryBuffer>(&location)) {
        return std::make_unique<TBufferWriter>(*buffer);
    }
    if (const auto* path = std::get_if<std::filesystem::path>(&location)) {
        std::ofstream stream(*path, std::ios::binary);
        return stream ? std::make_unique<TDiskWriter>(std::move(stream)) : nullptr;
    }
    return nullptr;
}

} // namespace TF50
