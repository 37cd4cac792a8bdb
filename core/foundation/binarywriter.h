#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace TF50 {

/// Collects values in the form that `TBinaryReader` reads.
class TBinaryWriter {
public:
    /// Name the type at the call, as in `Write<int32_t>(count)`: it is the field's width.
    template <class T>
    TBinaryWriter& Write(std::type_identity_t<T> value)
    {
        static_assert(std::is_arithmetic_v<T>);
        return WriteBytes({reinterpret_cast<const char*>(&value), sizeof(T)});
    }

    TBinaryWriter& WriteBytes(std::string_view bytes)
    {
        m_bytes += bytes;
        return *this;
    }

    const std::string& Bytes() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

} // namespace TF50
