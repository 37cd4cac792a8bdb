#include "core/foundation/format.h"

#include "core/foundation/numeric.h"
#include "core/foundation/tstring.h"

#include <cstdio>

namespace TF50 {

namespace {

using Kind = TFormatArgument::Kind;

// The program never calls setlocale, so printf writes numbers in the C locale.
template <class Value>
std::string Print(const std::string& placeholder, Value value)
{
    const int size = std::snprintf(nullptr, 0, placeholder.c_str(), value);
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    std::snprintf(text.data(), text.size() + 1, placeholder.c_str(), value);
    return text;
}

long long AsSigned(const TFormatArgument& argument)
{
    switch (argument.kind) {
    case Kind::Real:
        return Truncate<int64_t>(argument.real);
    case Kind::Text:
        return TString(argument.text).ToInt();
    default:
        return argument.integer;
    }
}

unsigned long long AsUnsigned(const TFormatArgument& argument)
{
    const auto bits = static_cast<unsigned long long>(AsSigned(argument));
    return argument.isWide ? bits : static_cast<uint32_t>(bits);
}

double AsReal(const TFormatArgument& argument)
{
    switch (argument.kind) {
    case Kind::Real:
        return argument.real;
    case Kind::Text:
        return TString(argument.text).ToFloat();
    default:
        return static_cast<double>(argument.integer);
    }
}

std::string AsText(const TFormatArgument& argument)
{
    switch (argument.kind) {
    case Kind::Integer:
        return std::to_string(argument.integer);
    case Kind::Real:
        return Print("%g", argument.real);
    case Kind::Pointer:
        return argument.integer == 0 ? "[null]" : Print("[%llx]", AsUnsigned(argument));
    default:
        return std::string(argument.text);
    }
}

// `options` is the percent sign with the flags, width and precision that follow it.
std::string Convert(const std::string& options, char conversion, const TFormatArgument& argument)
{
    if (conversion == 'd' || conversion == 'i') {
        return Print(options + "lld", AsSigned(argument));
    }
    if (std::string_view("uxXo").find(conversion) != std::string_view::npos) {
        return Print(options + "ll" + conversion, AsUnsigned(argument));
    }
    if (std::string_view("fFeEgG").find(conversion) != std::string_view::npos) {
        return Print(options + conversion, AsReal(argument));
    }
    if (conversion == 'c') {
        return TString::FromCodePoint(static_cast<char32_t>(AsUnsigned(argument))).Str();
    }
    return options == "%" ? AsText(argument) : Print(options + 's', AsText(argument).c_str());
}

} // namespace

std::string FormatText(std::string_view format, std::initializer_list<TFormatArgument> arguments)
{
    std::string result;
    const TFormatArgument* next = arguments.begin();
    for (size_t percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        const size_t optionsEnd = format.find_first_not_of("-+ #0123456789.", percent + 1);
        const size_t conversion = format.find_first_not_of("hlz", optionsEnd);
        if (conversion == std::string_view::npos) {
            break;
        }
        result += format.substr(0, percent);
        if (format[conversion] == '%') {
            result += '%';
        } else if (next == arguments.end()) {
            result += format.substr(percent, conversion + 1 - percent);
        } else {
            result += Convert(std::string(format.substr(percent, optionsEnd - percent)), format[conversion],
                              *next++);
        }
        format.remove_prefix(conversion + 1);
    }
    return result.append(format);
}

} // namespace TF50
