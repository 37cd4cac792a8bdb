#include "core/platform/localtime.h"

#include <array>
#include <ctime>

namespace TF50 {

std::string FormatLocalTime(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

} // namespace TF50
