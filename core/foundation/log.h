#pragma once

#include "core/foundation/tstring.h"

#include <string_view>

namespace TF50 {

/// Empties the file at a real path and sends the log there. Until then, lines go to the standard error.
void StartLog(const TString& path);
void StopLog();

/// Appends one line, as it is, with the time in front. Any thread may call it.
void WriteLog(std::string_view message);

/// `WriteLog` of a `TString::Format`.
template <class... Arguments>
void Log(std::string_view format, const Arguments&... arguments)
{
    WriteLog(FormatText(format, {TFormatArgument(arguments)...}));
}

/// Reports failures that the program survives.
struct TFailure {
    static void Report(std::string_view message, int line, std::string_view fileName);
    static void ReportMessage(std::string_view message);
};

} // namespace TF50
