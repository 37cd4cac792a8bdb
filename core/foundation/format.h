#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace TF50 {

/// One argument of `TString::Format`. It remembers its type, so no placeholder can misread it.
struct TFormatArgument {
    enum class Kind { Integer, Real, Text, Pointer };

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> TFormatArgument(T value)
        : integer(static_cast<int64_t>(value)), isWide(sizeof(T) > sizeof(int32_t))
    {
    }
    TFormatArgument(double value) : kind(Kind::Real), real(value) {}
    TFormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    TFormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "[null]") {}
    TFormatArgument(const void* value)
        : kind(Kind::Pointer), integer(reinterpret_cast<intptr_t>(value)), isWide(true)
    {
    }

    Kind kind = Kind::Integer;
    int64_t integer = 0;
    bool isWide = false;
    double real = 0.0;
    std::string_view text;
};

/// A placeholder that has no argument left stays in the text as it is.
std::string FormatText(std::string_view format, std::initializer_list<TFormatArgument> arguments);

} // namespace TF50
