#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace TF50 {

static_assert(std::endian::native == std::endian::little, "Binary files are read by copying their bytes");

/// Reads little-endian values from bytes that it does not own. A read past the end gives zeros and marks the
/// reader as failed for good, so a parser can read a whole record and ask `Ok` once.
class TBinaryReader {
public:
    explicit TBinaryReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    explicit TBinaryReader(std::string_view bytes)
        : m_bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())
    {
    }

    bool Ok() const { return m_ok; }
    size_t Remaining() const { return m_bytes.size() - m_position; }

    /// Whether a count taken from the file can be true. Ask before allocating for it.
    bool CanHold(int64_t count, size_t recordSize) const
    {
        return count >= 0 && static_cast<uint64_t>(count) <= Remaining() / recordSize;
    }

    template <class T>
    T Read()
    {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        T value{};
        if (const auto bytes = ReadBytes(sizeof(T)); !bytes.empty()) {
            std::memcpy(&value, bytes.data(), sizeof(T));
        }
        return value;
    }

    std::span<const uint8_t> ReadBytes(size_t count)
    {
        m_ok = m_ok && count <= Remaining();
        if (!m_ok) {
            return {};
        }
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    std::string_view ReadText(size_t count)
    {
        const auto bytes = ReadBytes(count);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    void Skip(size_t count) { ReadBytes(count); }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_ok = true;
};

} // namespace TF50
