#pragma once

#include <string>

namespace TF50 {

/// The date and time on the user's wall clock, in a `strftime` format. Any thread may call it.
std::string FormatLocalTime(const char* format);

} // namespace TF50
